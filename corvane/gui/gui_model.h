// The windows and gadgets the GUI classes make, kept as plain data: every
// value the plug-in sets or the user changes lives here, whichever back end
// shows them. A back end mirrors this state on screen and posts the user's
// input into the window's queue.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/gui/window.h"

// The parent handed to requesters: the window's id.
struct Window {
  std::string id;
};

namespace corvane::gui {

class Backend;
class ModelWindow;

class ModelGadget : public Gadget {
 public:
  ModelGadget(GadgetKind kind, const GadgetSpec& spec);
  ~ModelGadget() override;

  uint32_t Id() const override { return spec.id; }
  GadgetKind Kind() const override { return kind; }
  void AddChild(Gadget* child, const char* label) override;
  std::string Text() const override { return spec.text; }
  void SetText(const std::string& text) override;
  int32_t Number() const override { return spec.number; }
  void SetNumber(int32_t number) override;
  bool Disabled() const override { return spec.disabled; }
  void SetDisabled(bool disabled) override;
  void SetLabel(const std::string& label) override;
  void SetMarkAll(bool on) override { markAll = on; }
  void SetList(NodeList* list) override;
  void SetColumnTitles(const std::vector<std::string>& titles) override;
  int32_t RelEvent() const override { return relEvent; }
  int32_t RelColumn() const override { return relColumn; }
  void SetSortColumn(int32_t column, bool descending) override;

  // The rows of an attached list as shown: the nodes that are not hidden.
  std::vector<ListNode*> Rows() const;
  // The text a label or entry shows, without its shortcut mark.
  const std::string& Caption() const { return spec.label.empty() ? spec.name : spec.label; }
  // Calls visit for this gadget and every gadget below it, pages included.
  void Walk(const std::function<void(ModelGadget&)>& visit);
  // The page of the tab bar this gadget lies on (its index) and that tab
  // bar, or none when it lies on no page.
  std::pair<ModelGadget*, int32_t> EnclosingPage();

  const GadgetKind kind;
  GadgetSpec spec;
  struct Child {
    std::unique_ptr<ModelGadget> gadget;
    std::string label;  // shown beside it; empty for none
  };
  std::vector<Child> children;                      // Layout
  std::vector<std::unique_ptr<ModelGadget>> pages;  // ClickTab
  ModelGadget* parent = nullptr;
  ModelWindow* window = nullptr;
  bool markAll = false;
  int32_t relEvent = LBRE_NORMAL;
  int32_t relColumn = -1;
  bool attached = true;  // ListBrowser: the list hangs in it
  void* peer = nullptr;  // the back end's widget
};

// The value changes a back end must show.
enum class Change { Text, Number, Disabled, Label, List, Columns };

class ModelWindow : public GuiWindow {
 public:
  ModelWindow(Backend* backend, const WindowSpec& spec);
  ~ModelWindow() override;

  Window* ParentWindow() override { return &parent_; }
  bool Open() override;
  void Close() override;
  bool WaitInput() override;
  uint32_t HandleInput(uint16_t* code) override;
  void SetBusy(bool busy) override;
  void ActivateGadget(Gadget* gadget) override;
  void SetChanged(bool changed) override;

  // Input from the user, in order.
  void Post(uint32_t input, uint16_t code = 0);
  bool HasInput() const { return !input_.empty(); }

  // Every gadget that lies on no page or on a page that is shown.
  bool Reachable(ModelGadget& gadget);
  // Told by the gadgets when the plug-in changed one.
  void GadgetChanged(ModelGadget& gadget, Change change);

  const WindowSpec& spec() const { return spec_; }
  ModelGadget* root() { return root_.get(); }
  bool isOpen() const { return open_; }
  bool busy() const { return busy_; }
  bool changed() const { return changed_; }
  ModelGadget* active() const { return active_; }
  void* peer = nullptr;  // the back end's window

 private:
  void ShowStartPage();

  Backend* backend_;
  WindowSpec spec_;
  std::unique_ptr<ModelGadget> root_;
  Window parent_;
  std::deque<std::pair<uint32_t, uint16_t>> input_;
  bool open_ = false;
  bool busy_ = false;
  bool changed_ = false;
  ModelGadget* active_ = nullptr;
};

// Strips the shortcut marks from a label: "_Project name:" -> "Project name:".
std::string WithoutShortcut(const std::string& label);

}  // namespace corvane::gui
