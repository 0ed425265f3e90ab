// The GUI classes the plug-in opened at initialisation, and small makers
// for the objects its windows are built of.
#pragma once

#include <string>
#include <vector>

#include "host/gui/classes.h"
#include "host/gui/window.h"

namespace vendral {

struct LibraryBase;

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

  bool complete() const;
};

GuiClasses GetGuiClasses(const LibraryBase* base);

// Makers; each answers none when the object cannot be made.
Gadget* NewGroup(const GuiClasses& gui, bool vertical, const std::string& frameTitle = "");
Gadget* NewButton(const GuiClasses& gui, uint32_t id, const std::string& label,
                  const std::string& hint, bool disabled = false);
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
Gadget* NewSpace(const GuiClasses& gui);

// Adds child to group; a child that could not be made leaves the group
// incomplete, which the caller learns from the answer.
bool Add(Gadget* group, Gadget* child, const char* label = nullptr);

// The standard menu of the plug-in's windows: "Corvane" with "Help...".
void AddHelpMenu(const LibraryBase* base, WindowSpec& spec);

}  // namespace vendral
