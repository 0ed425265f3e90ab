// The host's lex-file editor: the error-help entries, which build messages
// they match and what they say. "_Save" puts the edited copy in place of the
// list and writes the file (the user's own copy, in the configuration
// directory, which is read before the installed one).
#include <list>

#include "corvane/gui/host_window.h"
#include "corvane/host/host_library.h"
#include "corvane/host/lexfile.h"

namespace corvane {

namespace {

// The ids that the gadgets are built with in Build and that Handle gets back for each event.
enum : uint32_t {
  GID_ENTRIES = 1,
  GID_NEW,
  GID_DELETE,
  GID_UP,
  GID_DOWN,
  GID_COMPILER,
  GID_MATCHES,
  GID_MATCH_NEW,
  GID_MATCH_DELETE,
  GID_MATCH_TEXT,
  GID_MATCH_KIND,
  GID_MATCH_CASE,
  GID_HELP,
  GID_SAVE,
  GID_CANCEL
};

// In the order of the EPK values: the chooser's number is stored as ep_Kind and set from it
// without translation.
const char* const kKinds[] = {"Part of the line", "The whole line", "Pattern"};

// The editor's state. copies owns the entries being edited; the rows of entries point to them, and
// the rows of matches point to patterns inside the chosen one. The rows hold plain addresses, so
// the containers must be ones whose elements stay put when others come and go, as those of
// std::list do. A vector would leave the rows dangling when it grows.
struct LexEditor {
  std::vector<std::string> compilers;
  std::list<ErrorHelp> copies;
  NodeList entries;  // user value: one of the copies
  NodeList matches;  // the chosen entry's patterns: user value the pattern
  gui::ModelGadget* entryList = nullptr;
  gui::ModelGadget* remove = nullptr;
  gui::ModelGadget* up = nullptr;
  gui::ModelGadget* down = nullptr;
  gui::ModelGadget* compiler = nullptr;
  gui::ModelGadget* matchList = nullptr;
  gui::ModelGadget* matchNew = nullptr;
  gui::ModelGadget* matchDelete = nullptr;
  gui::ModelGadget* matchText = nullptr;
  gui::ModelGadget* matchKind = nullptr;
  gui::ModelGadget* matchCase = nullptr;
  gui::ModelGadget* help = nullptr;
  // changed is set by every edit and decides whether a save writes anything. done ends the
  // window's loop, and saved tells "_Save" from a cancel.
  bool changed = false;
  bool done = false;
  bool saved = false;
};

// The user value is an integer holding the entry's address. A null row gives null, so the result
// of a row lookup can be passed in unchecked.
ErrorHelp* EntryOf(const ListNode* row) {
  return row ? reinterpret_cast<ErrorHelp*>(row->ln_UserData) : nullptr;
}

ErrorPattern* PatternOf(const ListNode* row) {
  return row ? reinterpret_cast<ErrorPattern*>(row->ln_UserData) : nullptr;
}

// An entry's row: the first line of its help, and the compiler it is for.
void Describe(LexEditor& e, ListNode& row) {
  const ErrorHelp* entry = EntryOf(&row);
  // Without a newline find gives npos, and substr then takes the whole text.
  std::string text = entry->eh_Text.substr(0, entry->eh_Text.find('\n'));
  // The cast turns a negative type into a huge number, so the one comparison below catches both
  // ends of the range and leaves the column empty.
  size_t type = static_cast<size_t>(entry->eh_CompilerType);
  row.ln_Columns = {type < e.compilers.size() ? e.compilers[type] : "", text};
}

void DescribeMatch(ListNode& row) {
  const ErrorPattern* pattern = PatternOf(&row);
  row.ln_Columns = {pattern->ep_Text};
}

// The list gadget's number is a position in e.entries, so the rows and the gadget must agree in
// order whenever this is called. Null when no row is chosen.
ErrorHelp* ChosenEntry(LexEditor& e) {
  return EntryOf(gui::HostRowAt(e.entries, e.entryList->Number()));
}

ErrorPattern* ChosenMatch(LexEditor& e) {
  return PatternOf(gui::HostRowAt(e.matches, e.matchList->Number()));
}

// Fills the match fields from the chosen pattern, or empties and disables them when there is none.
// Called whenever the chosen match may have changed.
void ShowMatch(LexEditor& e) {
  ErrorPattern* pattern = ChosenMatch(e);
  for (gui::ModelGadget* field : {e.matchDelete, e.matchText, e.matchKind, e.matchCase}) {
    field->SetDisabled(pattern == nullptr);
  }
  e.matchText->SetText(pattern ? pattern->ep_Text : "");
  e.matchKind->SetNumber(pattern ? pattern->ep_Kind : 0);
  e.matchCase->SetNumber(pattern && pattern->ep_CaseSensitive ? 1 : 0);
}

// Brings the right side and the buttons in line with the chosen entry. It rebuilds the match rows
// from scratch, so it must follow any change to the chosen entry's pattern list, and pointers to
// old match rows are invalid after it.
void ShowEntry(LexEditor& e) {
  const ListNode* row = gui::HostRowAt(e.entries, e.entryList->Number());
  ErrorHelp* entry = EntryOf(row);
  // The gadget must let go before clear destroys the rows it shows.
  e.matchList->SetList(nullptr);
  e.matches.clear();
  if (entry) {
    // Taken by reference because the row keeps the address; a copy would be gone after the loop's
    // turn.
    for (ErrorPattern& pattern : entry->eh_Patterns) {
      ListNode match;
      match.ln_UserData = reinterpret_cast<uintptr_t>(&pattern);
      DescribeMatch(match);
      e.matches.push_back(std::move(match));
    }
  }
  e.matchList->SetList(&e.matches);
  for (gui::ModelGadget* field : {e.remove, e.compiler, e.matchList, e.matchNew, e.help}) {
    field->SetDisabled(entry == nullptr);
  }
  e.compiler->SetNumber(entry ? entry->eh_CompilerType : 0);
  e.help->SetText(entry ? entry->eh_Text : "");
  // An empty list has no row, so !row is settled first and front and back are not called on it.
  // Comparing addresses finds the first and last rows without counting.
  e.up->SetDisabled(!row || row == &e.entries.front());
  e.down->SetDisabled(!row || row == &e.entries.back());
  // Last, because it reads the selection in the match list that was just rebuilt. It also sets the
  // state of the match delete button, which the loop above leaves out.
  ShowMatch(e);
}

// Rewrites the chosen row's columns after its text or compiler changed. The index is read before
// the list is taken away and set again afterwards, so the same row stays chosen.
void RefreshEntryRow(LexEditor& e) {
  int32_t index = e.entryList->Number();
  ListNode* row = gui::HostRowAt(e.entries, index);
  if (!row) return;
  e.entryList->SetList(nullptr);
  Describe(e, *row);
  e.entryList->SetList(&e.entries);
  e.entryList->SetNumber(index);
}

void NewEntry(LexEditor& e) {
  e.entryList->SetList(nullptr);
  ErrorHelp entry;
  entry.eh_Text = "What the message means and what usually mends it.";
  // The new entry starts with a text and a pattern because the loader drops an entry that lacks
  // either.
  entry.eh_Patterns.push_back(ErrorPattern{"message", EPK_SUBSTRING, 0});
  e.copies.push_back(std::move(entry));
  ListNode row;
  // The address is taken from the list after the move; the local entry's address would dangle once
  // this function returns.
  row.ln_UserData = reinterpret_cast<uintptr_t>(&e.copies.back());
  Describe(e, row);
  e.entries.push_back(std::move(row));
  e.entryList->SetList(&e.entries);
  e.entryList->SetNumber(static_cast<int32_t>(e.entries.size()) - 1);
  e.changed = true;
  ShowEntry(e);
}

// Removes the row only. The copy stays in e.copies until the editor ends, so match rows that still
// point into it stay valid until ShowEntry clears them. The save walks the rows, so the entry is
// missing from the file all the same.
void DeleteEntry(LexEditor& e) {
  ListNode* row = gui::HostRowAt(e.entries, e.entryList->Number());
  if (!row) return;
  e.entryList->SetList(nullptr);
  e.entries.remove_if([&](const ListNode& node) { return &node == row; });
  e.entryList->SetList(&e.entries);
  e.changed = true;
  ShowEntry(e);
}

void MoveEntry(LexEditor& e, bool up) {
  int32_t index = e.entryList->Number();
  ListNode* row = gui::HostRowAt(e.entries, index);
  // The first row cannot go up nor the last one down. This also keeps std::prev and std::next
  // below inside the list.
  if (!row || (up && index == 0) || (!up && row == &e.entries.back())) return;
  e.entryList->SetList(nullptr);
  auto at = std::next(e.entries.begin(), index);
  // splice inserts before its target. To move down from index 0 in a list of three, the target is
  // the third row, which leaves the entry at index 1. The node is relinked, not copied, so its
  // address and user value stay the same.
  e.entries.splice(up ? std::prev(at) : std::next(at, 2), e.entries, at);
  e.entryList->SetList(&e.entries);
  e.entryList->SetNumber(up ? index - 1 : index + 1);
  e.changed = true;
  ShowEntry(e);
}

void NewMatch(LexEditor& e) {
  ErrorHelp* entry = ChosenEntry(e);
  if (!entry) return;
  entry->eh_Patterns.push_back(ErrorPattern{"message", EPK_SUBSTRING, 0});
  e.changed = true;
  // ShowEntry builds the row for the new pattern, so only after it can that row be selected.
  // ShowMatch then runs again to fill the fields from the new selection.
  ShowEntry(e);
  e.matchList->SetNumber(static_cast<int32_t>(e.matches.size()) - 1);
  ShowMatch(e);
}

// Between the removal and ShowEntry a match row still points to the pattern that was freed, so
// nothing may read the match rows in between. The pattern is found by address, so an equal one
// beside it stays.
void DeleteMatch(LexEditor& e) {
  ErrorHelp* entry = ChosenEntry(e);
  ErrorPattern* pattern = ChosenMatch(e);
  if (!entry || !pattern) return;
  entry->eh_Patterns.remove_if([&](const ErrorPattern& p) { return &p == pattern; });
  e.changed = true;
  ShowEntry(e);
}

// Stores the one field that changed, then refreshes the row. An id other than text or kind is
// taken as the case box.
void MatchEdited(LexEditor& e, uint32_t id) {
  ErrorPattern* pattern = ChosenMatch(e);
  if (!pattern) return;
  if (id == GID_MATCH_TEXT) {
    // An event that leaves the text as it was must not mark the list as changed, or a save would
    // write the file for nothing.
    if (pattern->ep_Text == e.matchText->Text()) return;
    pattern->ep_Text = e.matchText->Text();
  } else if (id == GID_MATCH_KIND) {
    pattern->ep_Kind = e.matchKind->Number();
  } else {
    pattern->ep_CaseSensitive = e.matchCase->Number() ? 1 : 0;
  }
  e.changed = true;
  int32_t index = e.matchList->Number();
  e.matchList->SetList(nullptr);
  // The row exists: ChosenMatch found a pattern at this same number, and the rows have not changed
  // since.
  DescribeMatch(*gui::HostRowAt(e.matches, index));
  e.matchList->SetList(&e.matches);
  e.matchList->SetNumber(index);
}

// Routes each gadget event to the function that does the work. The entry is looked up before the
// switch for the compiler and help cases; it is null when no row is chosen, and those cases then
// do nothing.
void Handle(LexEditor& e, uint32_t id) {
  ErrorHelp* entry = ChosenEntry(e);
  switch (id) {
    case GID_ENTRIES:
      ShowEntry(e);
      break;
    case GID_NEW:
      NewEntry(e);
      break;
    case GID_DELETE:
      DeleteEntry(e);
      break;
    case GID_UP:
    case GID_DOWN:
      MoveEntry(e, id == GID_UP);
      break;
    case GID_COMPILER:
      if (!entry) break;
      entry->eh_CompilerType = e.compiler->Number();
      e.changed = true;
      // The row shows the compiler and the first line of the help, so a change to either must
      // refresh it.
      RefreshEntryRow(e);
      break;
    case GID_HELP:
      if (!entry || entry->eh_Text == e.help->Text()) break;
      entry->eh_Text = e.help->Text();
      e.changed = true;
      RefreshEntryRow(e);
      break;
    case GID_MATCHES:
      ShowMatch(e);
      break;
    case GID_MATCH_NEW:
      NewMatch(e);
      break;
    case GID_MATCH_DELETE:
      DeleteMatch(e);
      break;
    case GID_MATCH_TEXT:
    case GID_MATCH_KIND:
    case GID_MATCH_CASE:
      MatchEdited(e, id);
      break;
    case GID_SAVE:
      // Only sets the flags. EditLexFile writes the file once the window's loop has ended.
      e.done = e.saved = true;
      break;
    case GID_CANCEL:
      e.done = true;
      break;
    default:
      break;
  }
}

// These controls start disabled, since no entry is chosen yet; ShowEntry and ShowMatch enable
// them. The help field gets the largest signed 32-bit number as its limit, so that long texts are
// not cut.
gui::ModelGadget* Control(GadgetKind kind, uint32_t id, const std::string& label,
                          const std::string& name = "") {
  GadgetSpec spec;
  spec.id = id;
  spec.label = label;
  spec.name = name;
  spec.disabled = true;
  if (kind == GadgetKind::RichEdit) spec.maxChars = 0x7fffffff;
  return gui::NewGadget(kind, spec);
}

gui::ModelGadget* Arrow(uint32_t id, ButtonGlyph glyph, const char* name) {
  GadgetSpec spec;
  spec.id = id;
  spec.name = name;
  spec.glyph = glyph;
  spec.disabled = true;
  spec.weight = 0;
  return gui::NewGadget(GadgetKind::Button, spec);
}

// Creates the gadgets and keeps those that are updated later in e. The two list gadgets are given
// the addresses of e.entries and e.matches, so e must stay where it is while the window lives.
gui::ModelGadget* Build(LexEditor& e) {
  GadgetSpec entries;
  entries.id = GID_ENTRIES;
  entries.name = "Entries";
  entries.list = &e.entries;
  entries.columns = 2;
  entries.columnTitles = {"Compiler", "Help"};
  entries.hint = "The help texts, tried in this order; the first that matches a line is shown.";
  e.entryList = gui::NewGadget(GadgetKind::ListBrowser, entries);
  e.remove = gui::NewHostButton(GID_DELETE, "_Delete", true);
  e.up = Arrow(GID_UP, ButtonGlyph::UpArrow, "Up");
  e.down = Arrow(GID_DOWN, ButtonGlyph::DownArrow, "Down");
  GadgetSpec compiler;
  compiler.id = GID_COMPILER;
  compiler.label = "_Compiler:";
  compiler.labels = e.compilers;
  compiler.disabled = true;
  e.compiler = gui::NewGadget(GadgetKind::Chooser, compiler);
  GadgetSpec matches;
  matches.id = GID_MATCHES;
  matches.name = "Matches";
  matches.list = &e.matches;
  matches.disabled = true;
  matches.hint = "The build messages this help is shown for.";
  e.matchList = gui::NewGadget(GadgetKind::ListBrowser, matches);
  e.matchNew = Control(GadgetKind::Button, GID_MATCH_NEW, "New _match");
  e.matchDelete = Control(GadgetKind::Button, GID_MATCH_DELETE, "Delete m_atch");
  e.matchText = Control(GadgetKind::String, GID_MATCH_TEXT, "Message _text:");
  GadgetSpec kind;
  kind.id = GID_MATCH_KIND;
  kind.label = "Matches _as:";
  kind.labels = {kKinds[0], kKinds[1], kKinds[2]};
  kind.disabled = true;
  e.matchKind = gui::NewGadget(GadgetKind::Chooser, kind);
  e.matchCase = Control(GadgetKind::CheckBox, GID_MATCH_CASE, "Case _sensitive");
  e.help = Control(GadgetKind::RichEdit, GID_HELP, "_Help text:");

  gui::ModelGadget* entryButtons = gui::NewHostGroup(false);
  gui::ModelGadget* left = gui::NewHostGroup(true);
  gui::ModelGadget* matchButtons = gui::NewHostGroup(false);
  gui::ModelGadget* right = gui::NewHostGroup(true);
  gui::ModelGadget* body = gui::NewHostGroup(false);
  gui::ModelGadget* bottom = gui::NewHostGroup(false);
  gui::ModelGadget* root = gui::NewHostGroup(true);
  // Groups are filled from the inside out, and the chain stops at the first one that fails.
  // EditLexFile takes the null answer as a sign to open no window.
  bool ok =
      gui::AddAll(entryButtons, {gui::NewHostButton(GID_NEW, "_New"), e.remove, e.up, e.down}) &&
      gui::AddAll(left, {e.entryList, entryButtons}) &&
      gui::AddAll(matchButtons, {e.matchNew, e.matchDelete}) &&
      gui::AddAll(right, {e.compiler, e.matchList, matchButtons, e.matchText, e.matchKind,
                          e.matchCase, e.help}) &&
      gui::AddAll(body, {left, right}) &&
      gui::AddAll(bottom,
                  {gui::NewHostButton(GID_SAVE, "_Save"), gui::NewGadget(GadgetKind::Space, {}),
                   gui::NewHostButton(GID_CANCEL, "_Cancel")}) &&
      gui::AddAll(root, {body, bottom});
  if (!ok) {
    delete root;
    return nullptr;
  }
  return root;
}

}  // namespace

// Edits copies, so a cancel leaves *list as it was. Answers 1 only when the file was written and
// *list replaced; a cancel, a save without changes and a failure all answer 0.
int32_t HostLibrary::EditLexFile(HostApp* app, HostProject* /*project*/, ErrorHelpList* list,
                                 const char* fileName, const NodeList* labels, int32_t /*mode*/) {
  windowUI_.editors.push_back(std::string("lexfile ") + (fileName ? fileName : ""));
  if (!list || !fileName || !*fileName) return 0;
  LexEditor e;
  if (labels) {
    for (const ListNode& label : *labels) e.compilers.push_back(label.Text());
  }
  // Used when the caller gives no labels. Their order is that of the compiler numbers, as the
  // chooser's number is stored as the type.
  if (e.compilers.empty()) e.compilers = {"GCC", "VBCC", "Other"};
  for (const ErrorHelp& entry : *list) {
    e.copies.push_back(entry);
    ListNode row;
    row.ln_UserData = reinterpret_cast<uintptr_t>(&e.copies.back());
    Describe(e, row);
    e.entries.push_back(std::move(row));
  }
  WindowSpec spec;
  spec.title = std::string("Edit ") + fileName;
  spec.id = "Corvane_LexFile";
  spec.screen = app ? app->ha_ScreenName : "";
  spec.root = Build(e);
  if (!spec.root) return 0;
  if (!gui::RunHostWindow(requesters_.backend(), spec, e.done,
                          [&](gui::ModelWindow&, uint32_t id) { Handle(e, id); })) {
    return 0;
  }
  if (!e.saved || !e.changed) return 0;
  ErrorHelpList edited;
  // Walking the rows rather than e.copies gives the order the user made and leaves out deleted
  // entries.
  for (const ListNode& row : e.entries) edited.push_back(*EntryOf(&row));
  // The file first: a list that could not be saved stays as it was.
  std::string path = searchDirs_.empty() ? std::string() : searchDirs_.front();
  // The file goes to the first search directory. Without one, or when the joined path does not fit
  // in 2048, nothing is opened and the failure is reported below.
  bool saved = !path.empty() && dos_->AddPart(path, fileName, 2048);
  if (DosFile* file = saved ? dos_->OpenReplacement(path) : nullptr) {
    bool written = dos_->FPuts(file, ErrorHelpText(edited));
    // The replacement is closed even after a failed write, and is told of it through written. The
    // save counts only if both the write and the close succeeded.
    saved = dos_->CloseReplacement(file, written) && written;
  } else {
    saved = false;
  }
  if (!saved) {
    std::string body = "The file " + path + " could not be saved:\n" + dos_->Fault(dos_->IoErr());
    ShowRequester(app, "Corvane", body.c_str(), "O_K", nullptr, REQ_INFO);
    return 0;
  }
  list->swap(edited);
  return 1;
}

}  // namespace corvane
