// The objects the GUI classes make: gadgets, groups and labels inside a
// window. The plug-in builds its windows from them and reads their values
// back; how they are drawn is the host's business.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/records.h"

enum class GadgetKind : int32_t {
  Layout,       // a group of gadgets, stacked vertically or side by side
  Button,       // a push button, or a small glyph button
  String,       // a one-line text field
  Integer,      // a number field with bounds
  CheckBox,     // a tick box with its label
  Chooser,      // a pop-up choice among labels
  ClickTab,     // a tab bar with one page per tab
  ListBrowser,  // a list of rows with one or more columns
  Space,        // empty room that takes up what is left
  Label,        // a line or lines of text
  RichEdit,     // a multi-line text field
  RadioButton,  // one choice among labels shown at once
};

// The small pictures a button can show instead of a label.
enum class ButtonGlyph : int32_t { None, UpArrow, DownArrow, Drawer, File };

// ListBrowser relative events (Gadget::RelEvent).
constexpr int32_t LBRE_NORMAL = 0;
constexpr int32_t LBRE_DOUBLECLICK = 1;
// A column title was clicked (RelColumn says which); the list's owner sorts.
constexpr int32_t LBRE_TITLECLICK = 2;

// The hint of one row of a list, asked as the pointer rests on it.
struct ListHintHook {
  const char* (*lh_Entry)(ListHintHook* hook, const ListNode* row) = nullptr;
  void* lh_Data = nullptr;
};

// What a new object is made from. Fields a kind does not use are ignored.
struct GadgetSpec {
  uint32_t id = 0;    // reported with the gadget's events; 0 for none
  std::string label;  // "_Project name:": a button's or box's text, a
                      // field's label beside it, a group's frame title
  std::string name;   // what a control without a label is called (for
                      // scripts and screen readers), e.g. "Up"
  std::string hint;
  bool disabled = false;

  // String, RichEdit: the text; at most maxChars characters.
  std::string text;
  int32_t maxChars = 2047;
  int32_t minVisible = 0;   // characters visible at least
  bool eachChange = false;  // report every edit, not only when left
  bool readOnly = false;

  // Integer: the number and its bounds. CheckBox: checked (0/1). Chooser,
  // RadioButton, ClickTab: the chosen entry. ListBrowser: the selected row.
  int32_t number = 0;
  int32_t min = 0;
  int32_t max = 0x7fffffff;

  // Chooser, RadioButton, ClickTab entries.
  std::vector<std::string> labels;
  // ClickTab: one page per entry, made beforehand (may be none).
  std::vector<struct Gadget*> pages;

  // ListBrowser.
  NodeList* list = nullptr;  // shown while attached; the plug-in's own
  int32_t columns = 1;
  std::vector<std::string> columnTitles;  // empty: no title bar
  bool multiSelect = false;
  ListHintHook* rowHint = nullptr;
  // The titles can be clicked; the column sorted by shows its direction.
  bool sortable = false;
  int32_t sortColumn = -1;  // none
  bool sortDescending = false;

  // Layout.
  bool vertical = true;
  bool framed = false;  // a frame around it, titled with label
  bool evenSize = false;

  // Button.
  ButtonGlyph glyph = ButtonGlyph::None;
  int32_t weight = 100;  // share of the room left in its group
};

// An object made by a class. The window it ends up in owns it.
struct Gadget {
 public:
  virtual ~Gadget() = default;
  virtual uint32_t Id() const = 0;
  virtual GadgetKind Kind() const = 0;

  // Layout: appends a child; label is shown beside it (label.image), or none.
  virtual void AddChild(Gadget* child, const char* label = nullptr) = 0;

  virtual std::string Text() const = 0;
  virtual void SetText(const std::string& text) = 0;
  // The number, choice, state, page or selected row (-1 none), as GadgetSpec.
  virtual int32_t Number() const = 0;
  virtual void SetNumber(int32_t number) = 0;
  virtual bool Disabled() const = 0;
  virtual void SetDisabled(bool disabled) = 0;
  virtual void SetLabel(const std::string& label) = 0;
  // String: the whole text is marked when the field is activated, so that
  // typing replaces it.
  virtual void SetMarkAll(bool markAll) = 0;

  // ListBrowser: none detaches the list (it may then change); a list
  // attached again is shown anew, with no row selected.
  virtual void SetList(NodeList* list) = 0;
  virtual void SetColumnTitles(const std::vector<std::string>& titles) = 0;
  // LBRE_DOUBLECLICK when the last selection was a double click,
  // LBRE_TITLECLICK when a column title was clicked.
  virtual int32_t RelEvent() const = 0;
  // The column whose title was clicked last.
  virtual int32_t RelColumn() const = 0;
  // The column the rows are sorted by (-1 none) and its direction, shown
  // in the title bar; the owner sorts the list itself.
  virtual void SetSortColumn(int32_t column, bool descending) = 0;
  // MultiSelect lists mark chosen rows with LNF_SELECTED in their nodes.
};
