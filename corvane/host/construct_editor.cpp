// The host's construct editor: the code templates of the editor's popup
// menu, edited on a copy that "_Save" puts in place of the list.
#include <list>

#include "corvane/gui/host_window.h"
#include "corvane/host/host_library.h"

namespace corvane {

namespace {

enum : uint32_t {
  GID_LIST = 1,
  GID_NEW,
  GID_DELETE,
  GID_UP,
  GID_DOWN,
  // The five ids from here to GID_IMAGE must stay consecutive and in the order of
  // ConstructEditor::fields, because FieldLeft subtracts GID_NAME to get the index.
  GID_NAME,
  GID_TEXT,
  GID_PROMPT,
  GID_BODY,
  GID_IMAGE,
  GID_SAVE,
  GID_CANCEL
};

constexpr const char* kNewName = "New construct";

struct ConstructEditor {
  // A std::list keeps each element's address while others are added, which the pointers stored in
  // rows rely on. The copy of a deleted row stays here, unused, until the editor ends.
  std::list<Construct> copies;
  // This list decides which constructs are saved and in what order; copies only holds their data.
  NodeList rows;  // user value: one of the copies
  gui::ModelGadget* list = nullptr;
  gui::ModelGadget* fields[5] = {};  // name, text, prompt, body, image
  gui::ModelGadget* remove = nullptr;
  gui::ModelGadget* up = nullptr;
  gui::ModelGadget* down = nullptr;
  // The caller's list is replaced only when both changed and saved are set; Cancel sets done
  // alone.
  bool changed = false;
  bool done = false;
  bool saved = false;
};

Construct* CopyOf(ListNode* row) {
  return row ? reinterpret_cast<Construct*>(row->ln_UserData) : nullptr;
}

ListNode* Chosen(ConstructEditor& e) {
  return gui::HostRowAt(e.rows, e.list->Number());
}

// The fields show the chosen construct; without one they are disabled.
void ShowChosen(ConstructEditor& e) {
  ListNode* row = Chosen(e);
  Construct* c = CopyOf(row);
  for (gui::ModelGadget* field : e.fields) field->SetDisabled(c == nullptr);
  e.fields[0]->SetText(c ? c->co_Name : "");
  e.fields[1]->SetText(c ? c->co_Text : "");
  e.fields[2]->SetNumber(c && c->co_Prompt ? 1 : 0);
  e.fields[3]->SetText(c ? c->co_Body : "");
  e.fields[4]->SetText(c ? c->co_Image : "");
  e.remove->SetDisabled(c == nullptr);
  // Rows are compared by address. With no row chosen the left side already decides, so front() and
  // back() are not called on an empty list.
  e.up->SetDisabled(!row || row == &e.rows.front());
  e.down->SetDisabled(!row || row == &e.rows.back());
}

// Each change to rows while the window is open goes the same way: detach the list with
// SetList(nullptr), change it, then call this to attach it again, set the choice and refresh the
// fields. Delete passes -1 to leave no row chosen.
void Reattach(ConstructEditor& e, int32_t select) {
  e.list->SetList(&e.rows);
  e.list->SetNumber(select);
  ShowChosen(e);
}

void Move(ConstructEditor& e, bool up) {
  int32_t index = e.list->Number();
  ListNode* row = Chosen(e);
  // Besides skipping useless moves, these tests keep std::prev from stepping before begin() and
  // std::next from passing end().
  if (!row || (up && index == 0) || (!up && row == &e.rows.back())) return;
  e.list->SetList(nullptr);
  auto at = std::next(e.rows.begin(), index);
  // splice puts the row in front of this position. With rows A B C and B chosen (index 1), up aims
  // at A and gives B A C; down aims two further on, at the end, and gives A C B. One step on would
  // be the place the row already has.
  auto to = up ? std::prev(at) : std::next(at, 2);
  // The node is relinked, not copied, so the row keeps its address and its pointer to the copy.
  e.rows.splice(to, e.rows, at);
  e.changed = true;
  Reattach(e, up ? index - 1 : index + 1);
}

// Takes what the user left in one field over into the chosen copy. Only the name also shows in the
// list, so only a new name needs the list detached and attached again.
void FieldLeft(ConstructEditor& e, uint32_t id) {
  ListNode* row = Chosen(e);
  Construct* c = CopyOf(row);
  if (!c) return;
  // The null entry stands for the check box and keeps the indexes in step with e.fields;
  // GID_PROMPT returns before it could be used.
  std::string* texts[] = {&c->co_Name, &c->co_Text, nullptr, &c->co_Body, &c->co_Image};
  // For example GID_BODY is 9 and GID_NAME 6, which gives 3, the body in both arrays.
  size_t field = id - GID_NAME;
  if (id == GID_PROMPT) {
    c->co_Prompt = e.fields[2]->Number() ? 1 : 0;
    e.changed = true;
    return;
  }
  std::string text = e.fields[field]->Text();
  // Leaving a field without editing it must not count as a change, or Save would rebuild the list
  // for nothing.
  if (*texts[field] == text) return;
  *texts[field] = text;
  e.changed = true;
  if (id == GID_NAME) {
    // Read while the list is still attached, so the same row can be chosen again afterwards.
    int32_t index = e.list->Number();
    e.list->SetList(nullptr);
    row->ln_Columns = {text};
    Reattach(e, index);
  }
}

void Handle(ConstructEditor& e, gui::ModelWindow& window, uint32_t id) {
  switch (id) {
    case GID_LIST:
      ShowChosen(e);
      break;
    case GID_NEW: {
      e.list->SetList(nullptr);
      e.copies.push_back(Construct{kNewName, "", 0, "", ""});
      ListNode row;
      row.ln_Columns = {kNewName};
      row.ln_UserData = reinterpret_cast<uintptr_t>(&e.copies.back());
      e.rows.push_back(std::move(row));
      e.changed = true;
      Reattach(e, static_cast<int32_t>(e.rows.size()) - 1);
      // This has to follow Reattach, which enables the name field through ShowChosen; with no row
      // chosen before, it was still disabled.
      window.ActivateGadget(e.fields[0]);
      break;
    }
    case GID_DELETE: {
      ListNode* row = Chosen(e);
      if (!row) break;
      e.list->SetList(nullptr);
      // The test is on the address, so another construct with the same name stays.
      e.rows.remove_if([&](const ListNode& node) { return &node == row; });
      e.changed = true;
      Reattach(e, -1);
      break;
    }
    case GID_UP:
    case GID_DOWN:
      Move(e, id == GID_UP);
      break;
    case GID_NAME:
    case GID_TEXT:
    case GID_PROMPT:
    case GID_BODY:
    case GID_IMAGE:
      FieldLeft(e, id);
      break;
    case GID_SAVE:
      // done is the flag given to RunHostWindow; saved tells Save from Cancel once the window has
      // ended.
      e.done = e.saved = true;
      break;
    case GID_CANCEL:
      e.done = true;
      break;
    default:
      break;
  }
}

gui::ModelGadget* Field(GadgetKind kind, uint32_t id, const std::string& label) {
  GadgetSpec spec;
  spec.id = id;
  spec.label = label;
  // No row is chosen at the start; ShowChosen enables the fields when one is.
  spec.disabled = true;
  if (kind == GadgetKind::RichEdit) spec.maxChars = 0x7fffffff;
  return gui::NewGadget(kind, spec);
}

gui::ModelGadget* Build(ConstructEditor& e) {
  GadgetSpec list;
  list.id = GID_LIST;
  list.name = "Constructs";
  list.list = &e.rows;
  list.hint = "The constructs offered in the editor's popup menu, in their order there.";
  e.list = gui::NewGadget(GadgetKind::ListBrowser, list);
  e.remove = gui::NewHostButton(GID_DELETE, "_Delete", true);
  GadgetSpec arrow;
  arrow.id = GID_UP;
  arrow.name = "Up";
  arrow.glyph = ButtonGlyph::UpArrow;
  arrow.disabled = true;
  arrow.weight = 0;
  e.up = gui::NewGadget(GadgetKind::Button, arrow);
  // The same spec is used again, so the disabled state and the weight of 0 carry over to the
  // second arrow.
  arrow.id = GID_DOWN;
  arrow.name = "Down";
  arrow.glyph = ButtonGlyph::DownArrow;
  e.down = gui::NewGadget(GadgetKind::Button, arrow);
  e.fields[0] = Field(GadgetKind::String, GID_NAME, "_Name:");
  e.fields[1] = Field(GadgetKind::RichEdit, GID_TEXT, "_Text:");
  e.fields[2] = Field(GadgetKind::CheckBox, GID_PROMPT, "_Prompt before inserting");
  e.fields[3] = Field(GadgetKind::String, GID_BODY, "_Body:");
  e.fields[4] = Field(GadgetKind::String, GID_IMAGE, "_Image:");
  gui::ModelGadget* buttons = gui::NewHostGroup(false);
  gui::ModelGadget* left = gui::NewHostGroup(true);
  gui::ModelGadget* right = gui::NewHostGroup(true);
  gui::ModelGadget* body = gui::NewHostGroup(false);
  gui::ModelGadget* bottom = gui::NewHostGroup(false);
  gui::ModelGadget* root = gui::NewHostGroup(true);
  bool ok = gui::AddAll(buttons, {gui::NewHostButton(GID_NEW, "_New"), e.remove, e.up, e.down}) &&
            gui::AddAll(left, {e.list, buttons}) &&
            gui::AddAll(right, {e.fields[0], e.fields[1], e.fields[2], e.fields[3], e.fields[4]}) &&
            gui::AddAll(body, {left, right}) &&
            gui::AddAll(bottom, {gui::NewHostButton(GID_SAVE, "_Save"),
                                 gui::NewGadget(GadgetKind::Space, {}),
                                 gui::NewHostButton(GID_CANCEL, "_Cancel")}) &&
            gui::AddAll(root, {body, bottom});
  if (!ok) {
    delete root;
    return nullptr;
  }
  return root;
}

}  // namespace

// Returns 1 only after the list has been replaced. Cancel, Save without a change and a window that
// could not be run all give 0 and leave constructs as it was.
int32_t HostLibrary::EditConstructs(HostApp* app, NodeList* constructs) {
  windowUI_.editors.push_back("constructs");
  if (!constructs) return 0;
  ConstructEditor e;
  for (ListNode& node : *constructs) {
    const Construct* c = reinterpret_cast<const Construct*>(node.ln_UserData);
    if (!c) continue;
    e.copies.push_back(*c);
    ListNode row;
    row.ln_Columns = {c->co_Name};
    row.ln_UserData = reinterpret_cast<uintptr_t>(&e.copies.back());
    e.rows.push_back(std::move(row));
  }
  WindowSpec spec;
  spec.title = "Edit Constructs";
  spec.id = "Corvane_Constructs";
  spec.screen = app ? app->ha_ScreenName : "";
  spec.root = Build(e);
  if (!spec.root) return 0;
  if (!gui::RunHostWindow(requesters_.backend(), spec, e.done,
                          [&](gui::ModelWindow& window, uint32_t id) { Handle(e, window, id); })) {
    return 0;
  }
  if (!e.saved || !e.changed) return 0;
  FreeConstructList(constructs);
  // Walks rows and not copies, since only rows has the new order and lacks the deleted constructs.
  // The copies have strings of their own, so freeing the old list does not affect them.
  for (const ListNode& row : e.rows) {
    const Construct* c = reinterpret_cast<const Construct*>(row.ln_UserData);
    // The caller's list needs constructs of its own, because the copies end with e when this
    // function returns.
    Construct* made = NewConstruct(app, c->co_Name.c_str(), c->co_Text.c_str(), c->co_Prompt,
                                   c->co_Body.c_str(), c->co_Image.c_str());
    if (!made) continue;
    ListNode node;
    node.ln_Columns = {made->co_Name};
    node.ln_UserData = reinterpret_cast<uintptr_t>(made);
    constructs->push_back(std::move(node));
  }
  return 1;
}

}  // namespace corvane
