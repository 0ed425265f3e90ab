/*
 * Turns a window's data model into indented text by walking the gadget tree from the root and
 * appending to one string. DescribeWindow writes the heading and menu lines, then Describe
 * recurses through layouts and tab pages, handing down the depth and the label beside a child.
 * Other visible gadgets become a line built from KindWord, a caption and Value, and lists add
 * their rows through DescribeRows. It reads the model and no widget, so the text does not depend
 * on the back end. Titles, labels and values are Latin-1 and pass through ToUtf8 before they are
 * quoted.
 */
#include "corvane/gui/describe.h"

#include <algorithm>

#include "corvane/gui/script.h"

namespace corvane::gui {

namespace {

std::string Indent(int depth) {
  return std::string(static_cast<size_t>(depth) * 2, ' ');
}

const char* KindWord(GadgetKind kind) {
  switch (kind) {
    case GadgetKind::Button:
      return "button";
    case GadgetKind::String:
      return "text";
    case GadgetKind::Integer:
      return "number";
    case GadgetKind::CheckBox:
      return "checkbox";
    case GadgetKind::Chooser:
      return "chooser";
    case GadgetKind::ListBrowser:
      return "list";
    case GadgetKind::Label:
      return "label";
    case GadgetKind::RichEdit:
      return "textbox";
    case GadgetKind::RadioButton:
      return "radio";
    default:
      return "gadget";
  }
}

// An index outside the labels, such as -1 for no choice, gives a bare (none) that does not go
// through Quoted as a real entry does.
std::string Entry(const ModelGadget& gadget, int32_t index) {
  const std::vector<std::string>& labels = gadget.spec.labels;
  if (index < 0 || index >= static_cast<int32_t>(labels.size())) return "(none)";
  return Quoted(ToUtf8(labels[index]));
}

// The number of a chooser or radio button is an index into its labels: 1 with the labels Yes and
// No names No. An integer prints the number itself, and kinds that carry no value here add nothing
// to their line.
std::string Value(const ModelGadget& gadget) {
  switch (gadget.kind) {
    case GadgetKind::String:
    case GadgetKind::RichEdit:
      return " = " + Quoted(ToUtf8(gadget.spec.text));
    case GadgetKind::Integer:
      return " = " + std::to_string(gadget.spec.number);
    case GadgetKind::CheckBox:
      return gadget.spec.number ? " = on" : " = off";
    case GadgetKind::Chooser:
    case GadgetKind::RadioButton:
      return " = " + Entry(gadget, gadget.spec.number);
    default:
      return "";
  }
}

// Tells "(detached)", no list hanging in the gadget, apart from "(empty)", an attached list
// without visible rows.
void DescribeRows(const ModelGadget& list, int depth, std::string& out) {
  if (!list.attached) {
    out += Indent(depth) + "(detached)\n";
    return;
  }
  if (!list.spec.columnTitles.empty()) {
    out += Indent(depth) + "columns:";
    for (size_t c = 0; c < list.spec.columnTitles.size(); ++c) {
      out += " " + Quoted(ToUtf8(list.spec.columnTitles[c]));
      if (static_cast<int32_t>(c) == list.spec.sortColumn) {
        out += list.spec.sortDescending ? " (sorted down)" : " (sorted up)";
      }
    }
    out += "\n";
  }
  int row = 0;
  for (ListNode* node : list.Rows()) {
    ++row;
    // With multi-select each node carries its own mark. Otherwise the gadget's number decides,
    // counted from 0 over the visible rows while the printed row counts from 1: number 2 marks the
    // third line as "3* ", and -1 marks none.
    bool selected =
        list.spec.multiSelect ? (node->ln_Flags & LNF_SELECTED) != 0 : row - 1 == list.spec.number;
    out += Indent(depth) + std::to_string(row) + (selected ? "* " : ". ");
    // A list that sets no columns still has one text per row, so column 0 is printed even when the
    // count is 0.
    int32_t columns = std::max<int32_t>(1, list.spec.columns);
    for (int32_t c = 0; c < columns; ++c) {
      if (c) out += " | ";
      out += Quoted(ToUtf8(node->Text(c)));
    }
    // Pens 0 and 1 are the list's own.
    if (node->ln_Pen > 1) out += "  (pen " + std::to_string(node->ln_Pen) + ")";
    out += "\n";
  }
  if (row == 0) out += Indent(depth) + "(empty)\n";
}

void Describe(ModelGadget& gadget, const std::string& besideLabel, int depth,
              const DescribeOptions& options, std::string& out) {
  const std::string disabled = gadget.spec.disabled ? " (disabled)" : "";
  switch (gadget.kind) {
    // A layout with neither frame nor label leaves no trace: its children are printed at the
    // layout's own depth. One with a heading moves them a step in.
    case GadgetKind::Layout: {
      int inner = depth;
      if (gadget.spec.framed || !gadget.spec.label.empty()) {
        out += Indent(depth) + "group " + Quoted(ToUtf8(gadget.spec.label)) + disabled + "\n";
        inner = depth + 1;
      }
      for (auto& child : gadget.children) {
        Describe(*child.gadget, child.label, inner, options, out);
      }
      return;
    }
    case GadgetKind::Space:
      return;
    case GadgetKind::ClickTab: {
      out += Indent(depth) + "tabs";
      for (size_t i = 0; i < gadget.spec.labels.size(); ++i) {
        out += " " + Quoted(ToUtf8(gadget.spec.labels[i]));
        if (static_cast<int32_t>(i) == gadget.spec.number) out += "*";
      }
      out += "\n";
      // The tab bar's number is the index of the shown page. Pages and labels are separate lists,
      // so a page beyond the last label gets an empty title, and a page without a gadget prints
      // its title alone.
      for (size_t i = 0; i < gadget.pages.size(); ++i) {
        bool shown = static_cast<int32_t>(i) == gadget.spec.number;
        if (!shown && !options.allPages) continue;
        std::string title = i < gadget.spec.labels.size() ? gadget.spec.labels[i] : "";
        out += Indent(depth) + "page " + Quoted(ToUtf8(title)) + "\n";
        if (gadget.pages[i]) Describe(*gadget.pages[i], "", depth + 1, options, out);
      }
      return;
    }
    default:
      break;
  }
  // The label beside the gadget wins here, while CaptionOf by itself prefers the gadget's own
  // label.
  std::string caption = besideLabel.empty() ? CaptionOf(gadget) : besideLabel;
  out += Indent(depth) + KindWord(gadget.kind) + " " + Quoted(ToUtf8(caption)) + Value(gadget) +
         disabled + "\n";
  if (options.hints && !gadget.spec.hint.empty()) {
    out += Indent(depth + 1) + "hint " + Quoted(ToUtf8(gadget.spec.hint)) + "\n";
  }
  if (gadget.kind == GadgetKind::ListBrowser) {
    DescribeRows(gadget, depth + 1, out);
    // The hook gets itself and the node, and returns null for a row without a hint. Rows are
    // counted over the same Rows() as in DescribeRows, so the numbers match the lines above.
    if (options.hints && gadget.spec.rowHint && gadget.spec.rowHint->lh_Entry) {
      int row = 0;
      for (ListNode* node : gadget.Rows()) {
        ++row;
        const char* hint = gadget.spec.rowHint->lh_Entry(gadget.spec.rowHint, node);
        if (hint) {
          out += Indent(depth + 1) + "row " + std::to_string(row) + " hint " +
                 Quoted(ToUtf8(hint)) + "\n";
        }
      }
    }
  }
}

}  // namespace

std::string ToUtf8(const std::string& latin1) {
  std::string utf8;
  // The unsigned type matters: as a signed char, 0xE9 would be negative and pass the ASCII test.
  // Latin-1 ends at 0xFF, so two bytes are enough: 0xE9 becomes 0xC3 0xA9.
  for (unsigned char c : latin1) {
    if (c < 0x80) {
      utf8 += static_cast<char>(c);
    } else {
      utf8 += static_cast<char>(0xC0 | (c >> 6));
      utf8 += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return utf8;
}

// A label beside a gadget is stored in the parent's child entry, so the gadget has to find itself
// there by address. A tab page has no such entry and falls through to its name.
std::string CaptionOf(const ModelGadget& gadget) {
  if (!gadget.spec.label.empty()) return gadget.spec.label;
  if (gadget.parent) {
    for (const auto& child : gadget.parent->children) {
      if (child.gadget.get() == &gadget && !child.label.empty()) return child.label;
    }
  }
  return gadget.spec.name;
}

std::string DescribeWindow(ModelWindow& window, const DescribeOptions& options) {
  const WindowSpec& spec = window.spec();
  std::string out = "window " + Quoted(ToUtf8(spec.title)) + " [" + spec.id + "]";
  out += window.changed() ? " changed" : " unchanged";
  if (window.busy()) out += " busy";
  out += "\n";
  if (!spec.menuTitle.empty()) {
    out += "  menu " + Quoted(ToUtf8(spec.menuTitle)) + ":";
    for (const MenuItemSpec& item : spec.menu) {
      out += " " + Quoted(ToUtf8(item.label));
      if (!item.shortcut.empty()) out += " (" + item.shortcut + ")";
    }
    out += "\n";
  }
  if (window.root()) Describe(*window.root(), "", 1, options, out);
  return out;
}

}  // namespace corvane::gui
