// The GUI classes the plug-in opened at initialisation, and small makers
// for the objects its windows are built of.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/gui/classes.h"
#include "host/gui/window.h"

namespace vendral {

struct LibraryBase;

// The text buffers of requesters and fields: paths, lines and command lines.
constexpr size_t kTextBufferSize = 2048;

struct GuiClasses {
  WindowClass* window = nullptr;
  GadgetClass* layout = nullptr;
  GadgetClass* button = nullptr;  // intuition's public "button.gadget"
  GadgetClass* string = nullptr;
  GadgetClass* integer = nullptr;
  GadgetClass* checkbox = nullptr;
  GadgetClass* chooser = nullptr;
  GadgetClass* clicktab = nullptr;
  GadgetClass* listbrowser = nullptr;
  GadgetClass* space = nullptr;
  GadgetClass* label = nullptr;
  GadgetClass* richedit = nullptr;
  GadgetClass* radiobutton = nullptr;

  bool complete() const;
};

GuiClasses GetGuiClasses(const LibraryBase* base);

// Makers; each answers none when the object cannot be made.
Gadget* NewGroup(const GuiClasses& gui, bool vertical, const std::string& frameTitle = "");
Gadget* NewButton(const GuiClasses& gui, uint32_t id, const std::string& label,
                  const std::string& hint, bool disabled = false);
// A button whose label another button of the window shares: its name tells
// the two apart.
Gadget* NewNamedButton(const GuiClasses& gui, uint32_t id, const std::string& label,
                       const std::string& name, const std::string& hint, bool disabled = false);
Gadget* NewGlyphButton(const GuiClasses& gui, uint32_t id, ButtonGlyph glyph,
                       const std::string& name, const std::string& hint, bool disabled = false);
Gadget* NewString(const GuiClasses& gui, uint32_t id, const std::string& label,
                  const std::string& text, const std::string& hint, int32_t maxChars = 2047,
                  int32_t minVisible = 0);
Gadget* NewInteger(const GuiClasses& gui, uint32_t id, const std::string& label, int32_t number,
                   int32_t min, int32_t max, const std::string& hint);
Gadget* NewCheckBox(const GuiClasses& gui, uint32_t id, const std::string& label, bool checked,
                    const std::string& hint);
Gadget* NewChooser(const GuiClasses& gui, uint32_t id, const std::string& label,
                   const std::vector<std::string>& entries, int32_t chosen,
                   const std::string& hint);
// A list with a label beside it, or (named) without one.
Gadget* NewListBrowser(const GuiClasses& gui, uint32_t id, const std::string& label, NodeList* list,
                       const std::string& hint, const std::string& name = "");
// A list without a label beside it: columns, several rows at a time when
// multiSelect, read-only when nothing may be selected.
Gadget* NewColumnList(const GuiClasses& gui, uint32_t id, const std::string& name, NodeList* list,
                      int32_t columns, const std::string& hint, bool multiSelect = false,
                      bool readOnly = false);
// A list with a title over each column that the user sorts by clicking a
// title (see SortByTitle); read-only when nothing may be selected.
Gadget* NewSortableList(const GuiClasses& gui, uint32_t id, const std::string& name, NodeList* list,
                        const std::vector<std::string>& titles, const std::string& hint,
                        bool readOnly = false);
Gadget* NewRichEdit(const GuiClasses& gui, uint32_t id, const std::string& name,
                    const std::string& text, const std::string& hint);
// A line or lines of text.
Gadget* NewLabel(const GuiClasses& gui, const std::string& text);
Gadget* NewSpace(const GuiClasses& gui);

// Adds child to group; a child that could not be made leaves the group
// incomplete, which the caller learns from the answer.
bool Add(Gadget* group, Gadget* child, const char* label = nullptr);

// The standard menu of the plug-in's windows: "Corvane" with "Help...".
void AddHelpMenu(const LibraryBase* base, WindowSpec& spec);

// Opens the window and runs its modal loop: each input goes to handle until
// done is set or no more input can come; after each batch the window's
// change mark follows *changed (when given). False when it did not open.
bool RunModal(GuiWindow* window, const bool& done,
              const std::function<void(uint32_t input, uint16_t code)>& handle,
              const bool* changed = nullptr);

// The rows of the lists these windows show.
ListNode* RowAt(NodeList* list, int32_t index);
int32_t IndexOf(const NodeList* list, const ListNode* row);
// Detaches the list from its gadget, removes row and attaches it again.
void RemoveRow(Gadget* gadget, NodeList* list, const ListNode* row);

// A drawer and a file joined by the AmigaDOS rule.
std::string JoinedPath(const std::string& drawer, const std::string& file);

}  // namespace vendral
