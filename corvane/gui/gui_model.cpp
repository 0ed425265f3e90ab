/*
 * Holds the state of windows and gadgets and passes changes on to a back end. A setter stores the
 * value first and then tells its window, which forwards the change only while it is open. Input
 * runs the other way: Post queues it, WaitInput lets the back end wait for more, and HandleInput
 * takes it out in order. Parents own their children and pages, and the window owns the root, so
 * deleting a window frees the whole tree.
 */
#include "corvane/gui/gui_model.h"

#include <strings.h>

#include <algorithm>

#include "corvane/gui/backend.h"

namespace corvane::gui {

// Drops each underscore except one at the very end, which has no letter to mark: "_2 Make" becomes
// "2 Make", while "a_" stays as it is.
std::string WithoutShortcut(const std::string& label) {
  std::string plain;
  for (size_t i = 0; i < label.size(); ++i) {
    if (label[i] == '_' && i + 1 < label.size()) continue;
    plain += label[i];
  }
  return plain;
}

ModelGadget::ModelGadget(GadgetKind kind, const GadgetSpec& spec) : kind(kind), spec(spec) {
  if (kind == GadgetKind::ClickTab) {
    // The pages move into unique_ptrs and leave the spec, so they have a single owner. A null page
    // keeps its slot, since the indexes must go on matching the labels and the tab bar's number.
    for (Gadget* page : this->spec.pages) {
      auto* model = static_cast<ModelGadget*>(page);
      if (model) model->parent = this;
      pages.emplace_back(model);
    }
    this->spec.pages.clear();
  }
  // Only a list browser can start detached; for other kinds the flag has no meaning and stays
  // true.
  if (kind == GadgetKind::ListBrowser && this->spec.list == nullptr) attached = false;
  if (kind == GadgetKind::String || kind == GadgetKind::RichEdit) {
    if (static_cast<int32_t>(this->spec.text.size()) > this->spec.maxChars) {
      this->spec.text.resize(this->spec.maxChars);
    }
  }
  if (kind == GadgetKind::Integer) {
    // Needs min to be no greater than max, as std::clamp demands; SetNumber relies on the same.
    this->spec.number = std::clamp(this->spec.number, this->spec.min, this->spec.max);
  }
}

ModelGadget::~ModelGadget() = default;

// Takes ownership of the child but does not set its window pointer. The ModelWindow constructor
// does that for the tree it finds, so a gadget added later would change without telling the back
// end.
void ModelGadget::AddChild(Gadget* child, const char* label) {
  if (!child) return;
  auto* model = static_cast<ModelGadget*>(child);
  model->parent = this;
  children.push_back(Child{std::unique_ptr<ModelGadget>(model), label ? label : ""});
}

void ModelGadget::SetText(const std::string& text) {
  spec.text = text;
  if (static_cast<int32_t>(spec.text.size()) > spec.maxChars) spec.text.resize(spec.maxChars);
  if (window) window->GadgetChanged(*this, Change::Text);
}

void ModelGadget::SetNumber(int32_t number) {
  if (kind == GadgetKind::Integer) number = std::clamp(number, spec.min, spec.max);
  spec.number = number;
  if (window) window->GadgetChanged(*this, Change::Number);
}

void ModelGadget::SetDisabled(bool disabled) {
  if (spec.disabled == disabled) return;
  spec.disabled = disabled;
  if (window) window->GadgetChanged(*this, Change::Disabled);
}

void ModelGadget::SetLabel(const std::string& label) {
  spec.label = label;
  if (window) window->GadgetChanged(*this, Change::Label);
}

void ModelGadget::SetList(NodeList* list) {
  spec.list = list;
  attached = list != nullptr;
  // The old number was a row of the previous list, so a newly attached list starts with no row
  // selected. Detaching leaves the number alone.
  if (attached) spec.number = -1;
  if (window) window->GadgetChanged(*this, Change::List);
}

void ModelGadget::SetColumnTitles(const std::vector<std::string>& titles) {
  spec.columnTitles = titles;
  if (window) window->GadgetChanged(*this, Change::Columns);
}

void ModelGadget::SetSortColumn(int32_t column, bool descending) {
  spec.sortColumn = column;
  spec.sortDescending = descending;
  if (window) window->GadgetChanged(*this, Change::Columns);
}

std::vector<ListNode*> ModelGadget::Rows() const {
  std::vector<ListNode*> rows;
  if (!attached || !spec.list) return rows;
  for (ListNode& node : *spec.list) {
    if (!(node.ln_Flags & LNF_HIDDEN)) rows.push_back(&node);
  }
  return rows;
}

// Visits a gadget before those below it, so a search that keeps its first hit, as in
// ShowStartPage, finds the outermost tab bar on a path.
void ModelGadget::Walk(const std::function<void(ModelGadget&)>& visit) {
  visit(*this);
  for (Child& child : children) child.gadget->Walk(visit);
  for (auto& page : pages) {
    if (page) page->Walk(visit);
  }
}

// Climbs until a parent is a tab bar and looks up which page the path came through. With nested
// tab bars the innermost one is returned.
std::pair<ModelGadget*, int32_t> ModelGadget::EnclosingPage() {
  for (ModelGadget* at = this; at->parent; at = at->parent) {
    ModelGadget* up = at->parent;
    if (up->kind != GadgetKind::ClickTab) continue;
    for (size_t i = 0; i < up->pages.size(); ++i) {
      if (up->pages[i].get() == at) return {up, static_cast<int32_t>(i)};
    }
  }
  return {nullptr, -1};
}

ModelWindow::ModelWindow(Backend* backend, const WindowSpec& spec)
    : backend_(backend), spec_(spec), root_(static_cast<ModelGadget*>(spec.root)) {
  // root_ owns the tree from here on; the copy in the spec is cleared so that nobody reaches it by
  // a second way.
  spec_.root = nullptr;
  parent_.id = spec.id;
  if (root_) root_->Walk([this](ModelGadget& gadget) { gadget.window = this; });
}

// Closing comes first because the back end still needs the gadgets, which are destroyed after this
// body.
ModelWindow::~ModelWindow() {
  Close();
}

bool ModelWindow::Open() {
  if (open_) return true;
  ShowStartPage();
  open_ = backend_->OpenWindow(*this);
  return open_;
}

// Runs before the back end opens the window, so the window comes up with the right page. The
// request is taken from the back end only when there is a tab bar to use it.
void ModelWindow::ShowStartPage() {
  if (!root_) return;
  ModelGadget* tabs = nullptr;
  root_->Walk([&](ModelGadget& gadget) {
    if (!tabs && gadget.kind == GadgetKind::ClickTab) tabs = &gadget;
  });
  if (!tabs) return;
  std::string page = backend_->TakeStartPage();
  if (page.empty()) return;
  for (size_t i = 0; i < tabs->spec.labels.size(); ++i) {
    std::string label = WithoutShortcut(tabs->spec.labels[i]);
    // "_2 Make" answers to "make".
    size_t blank = label.find(' ');
    // Just the text after the first blank is compared, ignoring case; a label without a blank is
    // compared whole.
    std::string word = blank == std::string::npos ? label : label.substr(blank + 1);
    if (strcasecmp(word.c_str(), page.c_str()) == 0) {
      tabs->spec.number = static_cast<int32_t>(i);
      // Posted as if the user had clicked the tab, so the plug-in hears of the page change through
      // its normal input path.
      Post(WMHI_GADGETUP | tabs->Id(), static_cast<uint16_t>(i));
    }
  }
}

void ModelWindow::Close() {
  if (!open_) return;
  backend_->CloseWindow(*this);
  open_ = false;
  input_.clear();
}

bool ModelWindow::WaitInput() {
  if (!open_) return false;
  if (!input_.empty()) return true;
  // The back end may return without new input, for example when a script has nothing to add; the
  // queue is checked again so that true means HandleInput has something to give.
  return backend_->WaitInput(*this) && !input_.empty();
}

uint32_t ModelWindow::HandleInput(uint16_t* code) {
  if (input_.empty()) return WMHI_LASTMSG;
  auto [input, value] = input_.front();
  input_.pop_front();
  if (code) *code = value;
  return input;
}

void ModelWindow::SetBusy(bool busy) {
  if (busy_ == busy) return;
  busy_ = busy;
  if (open_) backend_->WindowChanged(*this);
}

void ModelWindow::ActivateGadget(Gadget* gadget) {
  if (!gadget) return;
  active_ = static_cast<ModelGadget*>(gadget);
  if (open_) backend_->ActivateGadget(*this, *active_);
}

void ModelWindow::SetChanged(bool changed) {
  if (changed_ == changed) return;
  changed_ = changed;
  if (open_) backend_->WindowChanged(*this);
}

void ModelWindow::Post(uint32_t input, uint16_t code) {
  input_.emplace_back(input, code);
}

// Unlike EnclosingPage this checks the tab bars all the way up: a gadget on the shown page of an
// inner tab bar is still out of reach when the outer one shows another page.
bool ModelWindow::Reachable(ModelGadget& gadget) {
  for (ModelGadget* at = &gadget; at->parent; at = at->parent) {
    ModelGadget* up = at->parent;
    if (up->kind != GadgetKind::ClickTab) continue;
    for (size_t i = 0; i < up->pages.size(); ++i) {
      if (up->pages[i].get() == at && up->spec.number != static_cast<int32_t>(i)) return false;
    }
  }
  return true;
}

void ModelWindow::GadgetChanged(ModelGadget& gadget, Change change) {
  if (open_) backend_->GadgetChanged(*this, gadget, change);
}

}  // namespace corvane::gui
