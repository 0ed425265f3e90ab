#include "frame/gui_kit.h"

#include "frame/catalog.h"
#include "frame/globals.h"
#include "frame/library.h"
#include "host/dos.h"

namespace vendral {

namespace {

GadgetClass* ClassNamed(const LibraryBase* base, const char* name) {
  return static_cast<GadgetClass*>(OpenedInterface(base, name));
}

Gadget* Make(GadgetClass* cls, const GadgetSpec& spec) {
  return cls ? cls->NewObject(spec) : nullptr;
}

}  // namespace

bool GuiClasses::complete() const {
  return window && layout && button && string && integer && checkbox && chooser && clicktab &&
         listbrowser && space && label && richedit && radiobutton;
}

GuiClasses GetGuiClasses(const LibraryBase* base) {
  GuiClasses gui;
  gui.window = static_cast<WindowClass*>(OpenedInterface(base, "classes/window.class"));
  gui.layout = ClassNamed(base, "gadgets/layout.gadget");
  gui.string = ClassNamed(base, "gadgets/string.gadget");
  gui.integer = ClassNamed(base, "gadgets/integer.gadget");
  gui.checkbox = ClassNamed(base, "gadgets/checkbox.gadget");
  gui.chooser = ClassNamed(base, "gadgets/chooser.gadget");
  gui.clicktab = ClassNamed(base, "gadgets/clicktab.gadget");
  gui.listbrowser = ClassNamed(base, "gadgets/listbrowser.gadget");
  gui.space = ClassNamed(base, "gadgets/space.gadget");
  gui.label = ClassNamed(base, "images/label.image");
  gui.richedit = ClassNamed(base, "gadgets/richeditor.gadget");
  gui.radiobutton = ClassNamed(base, "gadgets/radiobutton.gadget");
  if (IIntuition) gui.button = IIntuition->PublicClass("button.gadget");
  return gui;
}

Gadget* NewGroup(const GuiClasses& gui, bool vertical, const std::string& frameTitle) {
  GadgetSpec spec;
  spec.vertical = vertical;
  spec.framed = !frameTitle.empty();
  spec.label = frameTitle;
  return Make(gui.layout, spec);
}

Gadget* NewButton(const GuiClasses& gui, uint32_t id, const std::string& label,
                  const std::string& hint, bool disabled) {
  GadgetSpec spec;
  spec.id = id;
  spec.label = label;
  spec.hint = hint;
  spec.disabled = disabled;
  return Make(gui.button, spec);
}

Gadget* NewNamedButton(const GuiClasses& gui, uint32_t id, const std::string& label,
                       const std::string& name, const std::string& hint, bool disabled) {
  GadgetSpec spec;
  spec.id = id;
  spec.label = label;
  spec.name = name;
  spec.hint = hint;
  spec.disabled = disabled;
  return Make(gui.button, spec);
}

Gadget* NewGlyphButton(const GuiClasses& gui, uint32_t id, ButtonGlyph glyph,
                       const std::string& name, const std::string& hint, bool disabled) {
  GadgetSpec spec;
  spec.id = id;
  spec.glyph = glyph;
  spec.name = name;
  spec.hint = hint;
  spec.disabled = disabled;
  spec.weight = 0;
  return Make(gui.button, spec);
}

Gadget* NewString(const GuiClasses& gui, uint32_t id, const std::string& label,
                  const std::string& text, const std::string& hint, int32_t maxChars,
                  int32_t minVisible) {
  GadgetSpec spec;
  spec.id = id;
  spec.label = label;
  spec.text = text;
  spec.hint = hint;
  spec.maxChars = maxChars;
  spec.minVisible = minVisible;
  return Make(gui.string, spec);
}

Gadget* NewInteger(const GuiClasses& gui, uint32_t id, const std::string& label, int32_t number,
                   int32_t min, int32_t max, const std::string& hint) {
  GadgetSpec spec;
  spec.id = id;
  spec.label = label;
  spec.number = number;
  spec.min = min;
  spec.max = max;
  spec.hint = hint;
  return Make(gui.integer, spec);
}

Gadget* NewCheckBox(const GuiClasses& gui, uint32_t id, const std::string& label, bool checked,
                    const std::string& hint) {
  GadgetSpec spec;
  spec.id = id;
  spec.label = label;
  spec.number = checked ? 1 : 0;
  spec.hint = hint;
  return Make(gui.checkbox, spec);
}

Gadget* NewChooser(const GuiClasses& gui, uint32_t id, const std::string& label,
                   const std::vector<std::string>& entries, int32_t chosen,
                   const std::string& hint) {
  GadgetSpec spec;
  spec.id = id;
  spec.label = label;
  spec.labels = entries;
  spec.number = chosen;
  spec.hint = hint;
  return Make(gui.chooser, spec);
}

Gadget* NewListBrowser(const GuiClasses& gui, uint32_t id, const std::string& label, NodeList* list,
                       const std::string& hint, const std::string& name) {
  GadgetSpec spec;
  spec.name = name;
  spec.id = id;
  spec.label = label;
  spec.list = list;
  spec.number = -1;
  spec.hint = hint;
  return Make(gui.listbrowser, spec);
}

Gadget* NewColumnList(const GuiClasses& gui, uint32_t id, const std::string& name, NodeList* list,
                      int32_t columns, const std::string& hint, bool multiSelect, bool readOnly) {
  GadgetSpec spec;
  spec.name = name;
  spec.id = id;
  spec.list = list;
  spec.number = -1;
  spec.columns = columns;
  spec.hint = hint;
  spec.multiSelect = multiSelect;
  spec.readOnly = readOnly;
  return Make(gui.listbrowser, spec);
}

Gadget* NewSortableList(const GuiClasses& gui, uint32_t id, const std::string& name, NodeList* list,
                        const std::vector<std::string>& titles, const std::string& hint,
                        bool readOnly) {
  GadgetSpec spec;
  spec.name = name;
  spec.id = id;
  spec.list = list;
  spec.number = -1;
  spec.columns = static_cast<int32_t>(titles.size());
  spec.columnTitles = titles;
  spec.sortable = true;
  spec.hint = hint;
  spec.readOnly = readOnly;
  return Make(gui.listbrowser, spec);
}

Gadget* NewRichEdit(const GuiClasses& gui, uint32_t id, const std::string& name,
                    const std::string& text, const std::string& hint) {
  GadgetSpec spec;
  spec.id = id;
  spec.name = name;
  spec.text = text;
  spec.hint = hint;
  spec.maxChars = 0x7fffffff;
  return Make(gui.richedit, spec);
}

Gadget* NewLabel(const GuiClasses& gui, const std::string& text) {
  GadgetSpec spec;
  spec.label = text;
  return Make(gui.label, spec);
}

Gadget* NewSpace(const GuiClasses& gui) {
  return Make(gui.space, GadgetSpec{});
}

bool Add(Gadget* group, Gadget* child, const char* label) {
  if (!group || !child) return false;
  group->AddChild(child, label);
  return true;
}

void AddHelpMenu(const LibraryBase* base, WindowSpec& spec) {
  spec.menuTitle = "Corvane";
  spec.menu = {MenuItemSpec{GetHostString(base, msg::kHelpMenuItem), "H", "tbimages:help"}};
}

bool RunModal(GuiWindow* window, const bool& done,
              const std::function<void(uint32_t input, uint16_t code)>& handle,
              const bool* changed) {
  if (!window || !window->Open()) return false;
  while (!done) {
    if (!window->WaitInput()) break;
    uint16_t code = 0;
    uint32_t input;
    while (!done && (input = window->HandleInput(&code)) != WMHI_LASTMSG) handle(input, code);
    if (changed) window->SetChanged(*changed);
  }
  return true;
}

ListNode* RowAt(NodeList* list, int32_t index) {
  if (!list || index < 0) return nullptr;
  for (ListNode& node : *list) {
    if (index-- == 0) return &node;
  }
  return nullptr;
}

int32_t IndexOf(const NodeList* list, const ListNode* row) {
  if (!list) return -1;
  int32_t index = 0;
  for (const ListNode& node : *list) {
    if (&node == row) return index;
    ++index;
  }
  return -1;
}

void RemoveRow(Gadget* gadget, NodeList* list, const ListNode* row) {
  if (gadget) gadget->SetList(nullptr);
  list->remove_if([&](const ListNode& node) { return &node == row; });
  if (gadget) gadget->SetList(list);
}

std::string JoinedPath(const std::string& drawer, const std::string& file) {
  std::string path = drawer;
  IDOS->AddPart(path, file, 2048);
  return path;
}

}  // namespace vendral
