/*
 * Writes a help list either as numbered lines for people or as one JSON object. Both printers walk
 * the nodes in list order and count from 1, hidden nodes included, so a number means the same node
 * in either form. The details of a node come from the item behind its user data, and a node
 * without one is shown by its own text. Text for people passes through Visible before any colour
 * is added, while JSON strings go through JsonString.
 */
#include "corvane/cli/complete_print.h"

#include <vector>

#include "host/help_list.h"

namespace corvane::cli {

namespace {

// The cast is unchecked: it relies on the user data of every node in this list being a HelpItem or
// null, and callers test for null.
const HelpItem* ItemOf(const ListNode& node) {
  return reinterpret_cast<const HelpItem*>(node.ln_UserData);
}

std::vector<std::string> FlagNames(const ListNode& node) {
  std::vector<std::string> names;
  if (node.ln_Flags & LNF_HASCHILDREN) names.push_back("haschildren");
  if (node.ln_Flags & LNF_SHOWCHILDREN) names.push_back("showchildren");
  if (node.ln_Flags & LNF_HIDDEN) names.push_back("hidden");
  if (node.ln_Flags & LNF_READONLY) names.push_back("readonly");
  return names;
}

}  // namespace

std::string RenderLabel(const ListNode& node, const Style& style) {
  const HelpItem* item = ItemOf(node);
  // The label is optional even when there is an item, so both are tested before the parts are
  // walked.
  if (!item || !item->hi_Label) return Visible(node.Text());
  std::string out;
  for (const LabelPart& part : item->hi_Label->li_Parts) {
    // Visible runs on the text first and Paint wraps the result, so the colour codes themselves
    // never pass through Visible.
    out += part.lp_Pen == LABEL_HIGHLIGHTPEN ? style.Paint(Visible(part.lp_Text), Colour::kCyan)
                                             : Visible(part.lp_Text);
  }
  return out;
}

void PrintHelpList(FILE* out, const HelpListPanel& list, const Style& style) {
  size_t index = 0;
  for (const ListNode& node : list.hl_Nodes) {
    ++index;
    // Generation 2 gets two spaces and generation 3 gets four. Generations of 0 or less count as
    // no indent, which keeps a negative number out of the conversion to size_t.
    std::string indent(
        static_cast<size_t>(2 * (node.ln_Generation > 0 ? node.ln_Generation - 1 : 0)), ' ');
    std::string line;
    if (node.ln_Generation <= 1) {
      line = style.Paint(Visible(node.Text()), Colour::kRed);
    } else {
      line = indent + RenderLabel(node, style);
      if (node.ln_Flags & LNF_HIDDEN) line += style.Paint(" (hidden)", Colour::kDim);
    }
    std::fprintf(out, "%4zu  %s\n", index, line.c_str());
  }
  if (!list.hl_ButtonText.empty()) {
    std::fprintf(out, "[%s]\n", Visible(list.hl_ButtonText).c_str());
  }
}

void PrintHelpListJson(FILE* out, const HelpListPanel& list, uint32_t result, int32_t count,
                       int32_t scroll) {
  // Leaves the object and its nodes array open; the loop adds the elements and the last print
  // closes both.
  std::fprintf(out, "{\"result\": %u, \"count\": %d, \"scroll\": %d, \"button\": %s, \"nodes\": [",
               result, count, scroll,
               list.hl_ButtonText.empty() ? "null" : JsonString(list.hl_ButtonText).c_str());
  size_t index = 0;
  for (const ListNode& node : list.hl_Nodes) {
    const HelpItem* item = ItemOf(node);
    std::string flags;
    for (const std::string& name : FlagNames(node)) {
      flags += (flags.empty() ? "" : ", ") + JsonString(name);
    }
    // The index goes up here, before the separator is chosen below, so the first node has index 1
    // and gets no comma in front.
    std::string object = "{\"index\": " + std::to_string(++index) +
                         ", \"generation\": " + std::to_string(node.ln_Generation) +
                         ", \"flags\": [" + flags + "]";
    // A node without an item still gets a kind, as null, so a reader can tell it apart before
    // looking for text, file or line.
    if (!item) {
      object += ", \"kind\": null, \"name\": " + JsonString(node.Text());
    } else {
      object += ", \"kind\": " + std::to_string(item->hi_Kind) +
                ", \"name\": " + JsonString(item->hi_Name) +
                ", \"text\": " + JsonString(item->hi_Text) +
                ", \"file\": " + JsonString(item->hi_File) +
                ", \"line\": " + std::to_string(item->hi_Line) +
                ", \"score\": " + std::to_string(item->hi_Score);
      if (item->hi_Label) {
        std::string parts;
        for (const LabelPart& part : item->hi_Label->li_Parts) {
          parts +=
              std::string(parts.empty() ? "" : ", ") + "{\"text\": " + JsonString(part.lp_Text) +
              ", \"stands_out\": " + (part.lp_Pen == LABEL_HIGHLIGHTPEN ? "true" : "false") + "}";
        }
        object += ", \"label\": [" + parts + "]";
      }
    }
    std::fprintf(out, "%s\n  %s}", index > 1 ? "," : "", object.c_str());
  }
  // An empty list closes on the same line as [], while a filled one puts the bracket on a line of
  // its own.
  std::fprintf(out, "%s]}\n", index ? "\n" : "");
}

}  // namespace corvane::cli
