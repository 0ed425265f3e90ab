/*
 * Runs a modal window in which one dictionary entry is changed or a new one is made. An Editor on
 * the stack holds the entry, the gadgets and a working list of member lines; events act on these,
 * and the entry itself is written only after the loop has ended with a save. For a new entry the
 * user picks the kind first, and the node made for it is freed again if the window is cancelled or
 * cannot be opened. The result is 1 when something was stored and 0 otherwise.
 */
#include "main/dictionary/EditDictionary.h"

#include <iterator>
#include <string>
#include <vector>

#include "frame/gui_kit.h"
#include "frame/library.h"
#include "main/GetFunctions/Field.h"
#include "main/dictionary/DictionaryEditorTexts.h"
#include "main/dictionary/DictionaryTexts.h"
#include "main/dictionary/LexNode.h"

namespace vendral {

namespace {

// The ids come back in the low part of a gadget event, where HandleGadget switches on them.
enum : uint32_t {
  GID_NAME = 1,
  GID_PROTOTYPE,
  GID_HELP,
  GID_INTERFACE,
  GID_RESULT,
  GID_FILE,
  GID_LINE,
  GID_MEMBERS,
  GID_MEMBER,
  GID_NEW,
  GID_DELETE,
  GID_UP,
  GID_DOWN,
  GID_SAVE,
  GID_CANCEL,
};

// The state of one window. Gadgets that the entry's kind does not use stay null: prototype, help,
// interface and result exist for functions, and file, line and the member gadgets for structures.
// Code that touches them has to check the kind first, as Store does.
struct Editor {
  LibraryBase* base = nullptr;
  HostServices* host = nullptr;
  HostApp* app = nullptr;
  LexNode* entry = nullptr;
  bool function = false;
  bool structure = false;
  // The member lines; a line's user value is its member's place in the
  // entry plus one, 0 for a line made or changed here.
  NodeList members;
  // Pointers to the members the entry still owns, in their first order. They are neither removed
  // nor reordered while lines move, so a line's user value stays right, and they hold until Store
  // frees the entry's fields.
  std::vector<const Field*> originals;
  // Row in members, counted from 0; -1 for none.
  int32_t selected = -1;
  GuiWindow* window = nullptr;
  Gadget* name = nullptr;
  Gadget* prototype = nullptr;
  Gadget* help = nullptr;
  Gadget* interface = nullptr;
  Gadget* result = nullptr;
  Gadget* file = nullptr;
  Gadget* line = nullptr;
  Gadget* list = nullptr;
  Gadget* member = nullptr;
  Gadget* remove = nullptr;
  Gadget* up = nullptr;
  Gadget* down = nullptr;
  // Ends the modal loop. Set without saved, it means cancel.
  bool done = false;
  bool saved = false;

  const char* Text(CatString string) const { return GetString(base, string); }
};

// The explanation, then the field beside its label.
bool AddRow(Gadget* root, const GuiClasses& gui, const char* explanation, Gadget* field,
            const char* label = nullptr) {
  return Add(root, NewLabel(gui, explanation)) && Add(root, field, label);
}

Gadget* NewNamedString(const GuiClasses& gui, uint32_t id, const std::string& name) {
  GadgetSpec spec;
  spec.id = id;
  spec.name = name;
  // Starts disabled, as no row is selected when the window opens.
  spec.disabled = true;
  return gui.string->NewObject(spec);
}

bool BuildMembers(Editor& e, const GuiClasses& gui, Gadget* root) {
  // The list gadget gets the address of e.members, so that list must stay in place until the
  // window is disposed of.
  e.list = NewColumnList(gui, GID_MEMBERS, e.Text(msg::kEntryFields), &e.members, 1, "");
  e.member = NewNamedString(gui, GID_MEMBER, "Selected field");
  // Delete, up and down start disabled, and ShowMembers enables them once a row is selected. New
  // needs no selection.
  e.remove = NewButton(gui, GID_DELETE, e.Text(msg::kEditorDelete), "", true);
  e.up = NewGlyphButton(gui, GID_UP, ButtonGlyph::UpArrow, "Up", "", true);
  e.down = NewGlyphButton(gui, GID_DOWN, ButtonGlyph::DownArrow, "Down", "", true);
  Gadget* buttons = NewGroup(gui, false);
  return AddRow(root, gui, e.Text(msg::kFieldsText), e.list, e.Text(msg::kEntryFields)) &&
         Add(root, e.member) &&
         Add(buttons, NewButton(gui, GID_NEW, e.Text(msg::kEditorNew), "")) &&
         Add(buttons, e.remove) && Add(buttons, e.up) && Add(buttons, e.down) && Add(root, buttons);
}

Gadget* Build(Editor& e, const GuiClasses& gui) {
  LexNode& x = *e.entry;
  Gadget* root = NewGroup(gui, true);
  e.name = NewString(gui, GID_NAME, e.Text(msg::kEntryName), x.lx_Target, "");
  // Every later step hangs on ok, so after a first failure nothing more is added.
  bool ok = AddRow(root, gui,
                   e.Text(e.structure ? msg::kStructureNameText : msg::kFunctionNameText), e.name);
  if (e.function) {
    e.prototype = NewString(gui, GID_PROTOTYPE, e.Text(msg::kEntryPrototype), x.lx_Extended, "");
    e.help = NewRichEdit(gui, GID_HELP, e.Text(msg::kEntryHelpText), x.lx_Description, "");
    e.interface = NewString(gui, GID_INTERFACE, e.Text(msg::kEntryInterface), x.lx_Interface, "");
    e.result = NewString(gui, GID_RESULT, e.Text(msg::kEntryResult), x.lx_Result, "");
    ok = ok && AddRow(root, gui, e.Text(msg::kPrototypeText), e.prototype) &&
         AddRow(root, gui, e.Text(msg::kHelpTextText), e.help, e.Text(msg::kEntryHelpText)) &&
         AddRow(root, gui, e.Text(msg::kInterfaceText), e.interface) &&
         AddRow(root, gui, e.Text(msg::kResultText), e.result);
  }
  if (e.structure) {
    e.file = NewString(gui, GID_FILE, e.Text(msg::kEntryIncludeFile), x.lx_File, "");
    // The lower bound of 0 keeps negative line numbers out; the upper one is the largest signed
    // 32-bit value.
    e.line = NewInteger(gui, GID_LINE, e.Text(msg::kIssueLineColumn), x.lx_Line, 0, 0x7fffffff, "");
    Gadget* place = NewGroup(gui, false);
    ok = ok && Add(place, e.file) && Add(place, e.line) &&
         AddRow(root, gui, e.Text(msg::kIncludeFileText), place) && BuildMembers(e, gui, root);
  }
  Gadget* bottom = NewGroup(gui, false);
  ok = ok && Add(bottom, NewButton(gui, GID_SAVE, e.Text(msg::kEditorSave), "")) &&
       Add(bottom, NewSpace(gui)) &&
       Add(bottom, NewButton(gui, GID_CANCEL, e.Text(msg::kCancelButton), "")) && Add(root, bottom);
  // A half-built tree is disposed of here, so the caller gets either a complete root or null with
  // nothing to free.
  if (!ok && root) gui.layout->DisposeObject(root);
  return ok ? root : nullptr;
}

// Shows the member lines again with row selected (-1 none).
void ShowMembers(Editor& e, int32_t row) {
  // Taken off and set again so that the gadget shows the lines as they are after an edit, a move
  // or a removal.
  e.list->SetList(nullptr);
  e.list->SetList(&e.members);
  e.selected = row;
  e.list->SetNumber(row);
  const int32_t count = static_cast<int32_t>(e.members.size());
  ListNode* node = RowAt(&e.members, row);
  e.member->SetText(node ? node->Text() : "");
  e.member->SetDisabled(!node);
  e.remove->SetDisabled(!node);
  // With three lines, row 2 can go up but not down, as 2 is the last row; row 0 can only go down.
  // With no row both are disabled.
  e.up->SetDisabled(!node || row == 0);
  e.down->SetDisabled(!node || row == count - 1);
}

void MoveMember(Editor& e, int32_t by) {
  const int32_t to = e.selected + by;
  // Nothing happens without a selection or at either end. With lines A, B, C and row 2 selected,
  // -1 gives the target row 1 and the order A, C, B. From row 0, +1 gives B, A, C.
  if (e.selected < 0 || to < 0 || to >= static_cast<int32_t>(e.members.size())) return;
  auto from = std::next(e.members.begin(), e.selected);
  auto other = std::next(e.members.begin(), to);
  // splice moves the node itself: before the other one going up, after it going down.
  e.members.splice(by < 0 ? other : std::next(other), e.members, from);
  ShowMembers(e, to);
}

void HandleGadget(Editor& e, uint32_t id) {
  switch (id) {
    case GID_MEMBERS:
      ShowMembers(e, e.list->Number());
      return;
    case GID_MEMBER: {
      ListNode* node = RowAt(&e.members, e.selected);
      // Leaving the text as it was must not count as a change, because clearing the user value
      // would flatten a union or structure to a plain member.
      if (!node || node->Text() == e.member->Text()) return;
      node->ln_Columns = {e.member->Text()};
      // Cuts the tie to the original member: on saving, the line becomes a plain field whose
      // definition is the whole text shown.
      node->ln_UserData = 0;
      ShowMembers(e, e.selected);
      return;
    }
    case GID_NEW:
      // An empty line with user value 0, added at the end and selected, so the text field is
      // enabled before it is activated.
      e.members.push_back(ListNode{{""}});
      ShowMembers(e, static_cast<int32_t>(e.members.size()) - 1);
      e.window->ActivateGadget(e.member);
      return;
    case GID_DELETE: {
      ListNode* node = RowAt(&e.members, e.selected);
      if (!node) return;
      const std::string buttons =
          std::string(e.Text(msg::kEditorDelete)) + "|" + e.Text(msg::kCancelButton);
      // Only 1, the first button, deletes; any other answer leaves the line alone.
      if (e.host->ShowRequester(e.app, kCorvaneTitle, e.Text(msg::kDeleteFieldQuestion),
                                buttons.c_str(), e.window->ParentWindow(), REQ_QUESTION) != 1) {
        return;
      }
      RemoveRow(nullptr, &e.members, node);
      // The row number would now point at the following line, so the selection is cleared.
      ShowMembers(e, -1);
      return;
    }
    case GID_UP:
      MoveMember(e, -1);
      return;
    case GID_DOWN:
      MoveMember(e, 1);
      return;
    case GID_SAVE:
      // Nothing is stored here. The loop ends first, and RunEditor then calls Store while the
      // gadgets still exist.
      e.done = e.saved = true;
      return;
    case GID_CANCEL:
      e.done = true;
      return;
    default:
      return;
  }
}

void Handle(Editor& e, uint32_t input, uint16_t code) {
  switch (input & WMHI_CLASSMASK) {
    case WMHI_CLOSEWINDOW:
      e.done = true;
      return;
    case WMHI_VANILLAKEY:
      // Escape works like Cancel, since saved stays false.
      if (code == KEY_ESCAPE) e.done = true;
      return;
    case WMHI_GADGETUP:
      HandleGadget(e, input & WMHI_GADGETMASK);
      return;
    default:
      return;
  }
}

// The members as the lines now stand: a line as it was keeps its member
// whole (nested members too), any other line is a plain member.
FieldList MembersOfLines(const Editor& e) {
  FieldList fields;
  for (const ListNode& line : e.members) {
    const size_t original = line.ln_UserData;
    // For members A, B, C the lines start with 1, 2, 3. If B is edited and C moved above it, the
    // values read 1, 3, 0: A and C are copied from originals[0] and originals[2], and B is made
    // new from its text.
    if (original > 0 && original <= e.originals.size()) {
      CopyFields(FieldList{const_cast<Field*>(e.originals[original - 1])}, fields);
      continue;
    }
    Field* field = AllocField();
    // When memory runs out this line is skipped and the rest still go in.
    if (!field) continue;
    field->fd_Def = line.Text();
    fields.push_back(field);
  }
  return fields;
}

void Store(const Editor& e) {
  LexNode& x = *e.entry;
  // The name is stored for any kind of entry; the other texts only where the window has gadgets
  // for them.
  x.lx_Target = e.name->Text();
  if (e.function) {
    x.lx_Result = e.result->Text();
    x.lx_Interface = e.interface->Text();
    x.lx_Extended = e.prototype->Text();
    x.lx_Description = e.help->Text();
  }
  if (e.structure) {
    // Kept, not dropped: what the window shows it also stores.
    x.lx_File = e.file->Text();
    x.lx_Line = e.line->Number();
    // The new list comes first, because it is copied from the originals, which are the very fields
    // the next line frees.
    FieldList fields = MembersOfLines(e);
    FreeFields(x.lx_Fields);
    x.lx_Fields = std::move(fields);
  }
}

// A new entry's kind, asked; 0 when the question was cancelled.
uint32_t AskKind(LibraryBase* base, HostApp* app) {
  HostServices* host = base->lb_IHost;
  // The first choice is preset, so confirming without a change makes a function.
  int32_t chosen = 0;
  // The order matters: the index that comes back is compared with 1 for a structure below.
  const std::vector<std::string> choices = {GetString(base, msg::kSystemFunction),
                                            GetString(base, msg::kSystemStructure)};
  if (host->ChoiceRequest(app, kCorvaneTitle, GetString(base, msg::kChooseEntryKind), choices,
                          GetString(base, msg::kOkCancelButtons), host->MainWindow(app),
                          &chosen) != 1) {
    return 0;
  }
  return chosen == 1 ? LXT_STRUCTURE : LXT_FUNCTION;
}

uint32_t RunEditor(LibraryBase* base, HostApp* app, LexNode* entry) {
  GuiClasses gui = GetGuiClasses(base);
  // Leaves before anything is allocated when a needed gadget class is missing.
  if (!gui.complete()) return 0;
  Editor e;
  e.base = base;
  e.host = base->lb_IHost;
  e.app = app;
  e.entry = entry;
  e.function = entry->lx_Type == LXT_FUNCTION;
  e.structure = entry->lx_Type == LXT_STRUCTURE;
  for (const Field* field : entry->lx_Fields) {
    e.originals.push_back(field);
    ListNode line{{MemberLine(*field)}};
    // Taken after the push, so the first member gets 1 and 0 stays free to mean a new or changed
    // line.
    line.ln_UserData = e.originals.size();
    e.members.push_back(line);
  }
  Gadget* root = Build(e, gui);
  if (!root) return 0;
  WindowSpec spec;
  spec.title = e.Text(msg::kEditorTitle);
  spec.id = "Vendral_Dictionary_Editor";
  spec.screen = app->ha_ScreenName;
  spec.root = root;
  spec.innerWidth = 600;
  e.window = gui.window->NewWindow(spec);
  if (!e.window) {
    // Without a window nothing else disposes of the gadget tree. Once the window exists,
    // DisposeWindow is the one cleanup call.
    gui.layout->DisposeObject(root);
    return 0;
  }
  RunModal(e.window, e.done, [&](uint32_t input, uint16_t code) { Handle(e, input, code); });
  // Before the window is disposed of, as the new values are read from its gadgets.
  if (e.saved) Store(e);
  gui.window->DisposeWindow(e.window);
  return e.saved ? 1 : 0;
}

}  // namespace

// Text for display: a union u reads "union { ... } u", with its nested members folded away. The
// editor shows it but does not parse it back.
std::string MemberLine(const Field& field) {
  switch (field.fd_Kind) {
    case FDK_UNION:
      return "union { ... } " + field.fd_Def;
    case FDK_STRUCTURE:
      return "struct { ... } " + field.fd_Def;
    default:
      return field.fd_Def;
  }
}

uint32_t EditDictionary(PluginInterface* self, HostApp* app, HostProject* /*project*/,
                        LexNode** entry) {
  LibraryBase* base = BaseOf(self);
  if (!base || !app || !entry) return 0;
  // An existing entry is edited in place and stays the caller's, also when the window is
  // cancelled.
  if (*entry) return RunEditor(base, app, *entry);
  const uint32_t kind = AskKind(base, app);
  if (!kind) return 0;
  LexNode* made = AllocLexNode(self, app);
  if (!made) return 0;
  // Set before the editor runs, since the kind decides which gadgets are built and what Store
  // writes.
  made->lx_Type = kind;
  *entry = made;
  // On success the caller keeps the new node through *entry. Otherwise it is freed and *entry goes
  // back to null, so no dangling pointer is left.
  if (RunEditor(base, app, made)) return 1;
  FreeLexNode(self, app, made);
  *entry = nullptr;
  return 0;
}

}  // namespace vendral
