// What the settings window's controls do beyond holding their value: the
// file and drawer requesters, the repository and WBStartup buttons, the
// compiler type and its defaults, the Makefile-content editors, the path
// list, error reporting, folding, indentation rules and the dictionary.
#include <strings.h>

#include "frame/dos_quote.h"
#include "frame/globals.h"
#include "main/dictionary/Lextra.h"
#include "settings/EditPathList.h"
#include "settings/IconToolTypes.h"
#include "settings/MakefileEditors.h"
#include "settings/SettingsTexts.h"
#include "settings/SettingsWindow.h"

namespace vendral {

namespace {

// Size with the terminating zero, shared by the path splitting, the rule requester and the hint
// text, which is cut to 2047 bytes.
constexpr size_t kPathSize = 2048;
constexpr size_t kVcsFileSize = 128;
constexpr int32_t kWBStartupDelay = 25;  // ticks: half a second

bool Differs(const std::string& a, const std::string& b, bool ignoreCase) {
  return ignoreCase ? strcasecmp(a.c_str(), b.c_str()) != 0 : a != b;
}

// A drawer from a requester; empty when cancelled.
std::string AskDrawer(SettingsWindow& w, const std::string& start) {
  FileRequestResult* chosen =
      w.host->FileRequest(w.app->ha_ScreenName.c_str(), w.Text(msg::kSelectDirectory), 1, nullptr,
                          start.c_str(), nullptr, 0);
  if (!chosen) return "";
  // The drawer is copied out before FreeFileRequest releases the result. An empty drawer looks the
  // same as a cancelled requester to the callers.
  std::string drawer = chosen->fr_Drawer;
  w.host->FreeFileRequest(chosen);
  return drawer;
}

// Used after fold flags or the tab width change, so that the current file is scanned with the new
// values. Without a current file there is nothing to do.
void RescanCurrent(SettingsWindow& w) {
  if (w.project->hp_CurrentFile) {
    w.self->ScanSource(w.self, w.app, w.project, w.project->hp_CurrentFile, 0);
  }
}

void SetProjectFlag(SettingsWindow& w, uint64_t flag, bool on) {
  uint64_t flags = w.project->hp_Flags;
  w.project->hp_Flags = on ? flags | flag : flags & ~flag;
}

// The host moves to an existing directory at once, but hp_Directory keeps the old path until
// SaveDirectory. CloseAsked relies on that to undo the move. A path that does not exist yet only
// counts as a change.
void DirectoryEdited(SettingsWindow& w) {
  std::string text = w.directory->Text();
  if (text == w.project->hp_Directory) return;
  MarkChange(w);
  if (PathExists(text)) w.host->SetProjectDirectory(w.app, w.project, text.c_str());
}

void DirectoryButton(SettingsWindow& w) {
  // The guard lasts until the function returns, so a cancelled requester ends the busy state as
  // well.
  WindowBusy busy(w);
  std::string drawer = AskDrawer(w, w.directory->Text());
  if (drawer.empty()) return;
  w.directory->SetText(drawer);
  // Goes through the same path as typing, so choosing the directory already stored marks no
  // change.
  DirectoryEdited(w);
}

void HeaderDirButton(SettingsWindow& w) {
  WindowBusy busy(w);
  std::string start = w.headerDir->Text();
  // An empty header directory starts the requester in the project directory as now shown in the
  // field, saved or not.
  if (start.empty()) start = w.directory->Text();
  std::string drawer = AskDrawer(w, start);
  if (drawer.empty()) return;
  w.headerDir->SetText(drawer);
  if (drawer != w.project->hp_HeaderDir) MarkChange(w);
}

// What differs between the file buttons: the requester's title, its pattern, and whether a new
// path that differs only in letter case counts as a change.
struct FileButton {
  CatString title;
  const char* pattern;
  bool ignoreCase;
};

void AskFileFor(SettingsWindow& w, Gadget* field, const FileButton& button,
                const std::string& stored) {
  std::string drawer, file;
  // The field's text is split to open the requester on the present drawer and file. If it can't be
  // split, no requester opens and the field stays as it is.
  if (!w.host->SplitPath(w.app, field->Text().c_str(), drawer, kPathSize, file, kPathSize)) return;
  WindowBusy busy(w);
  FileRequestResult* chosen =
      w.host->FileRequest(w.app->ha_ScreenName.c_str(), w.Text(button.title), 0, button.pattern,
                          drawer.c_str(), file.c_str(), 0);
  if (!chosen) return;
  std::string path = JoinedPath(chosen->fr_Drawer, chosen->fr_File);
  w.host->FreeFileRequest(chosen);
  field->SetText(path);
  // Only the field has changed so far; stored is the project's value, which SaveSettings replaces
  // later.
  if (Differs(path, stored, button.ignoreCase)) MarkChange(w);
}

void VcsPluginButton(SettingsWindow& w) {
  std::string drawer = "PROGDIR:plugins", file;
  const std::string& stored = w.project->hp_VcsPlugin;
  // Three starting points: with nothing stored, PROGDIR:plugins; with a path that splits, its
  // drawer and file; with one that does not, the whole stored text as the drawer and no file name.
  if (!stored.empty() &&
      !w.host->SplitPath(w.app, stored.c_str(), drawer, kPathSize, file, kVcsFileSize)) {
    drawer = stored;
    file.clear();
  }
  WindowBusy busy(w);
  FileRequestResult* chosen =
      w.host->FileRequest(w.app->ha_ScreenName.c_str(), w.Text(msg::kSelectSyncPlugin), 0,
                          "#?.syncplugin", drawer.c_str(), file.c_str(), 0);
  if (!chosen) return;
  std::string path = JoinedPath(chosen->fr_Drawer, chosen->fr_File);
  w.host->FreeFileRequest(chosen);
  if (Differs(path, stored, true)) {
    MarkChange(w);
    w.vcsPlugin->SetText(path);
  }
}

// Acts on the icon and the startup list at once. It marks no change, and discarding the settings
// does not take it back.
void AddToWBStartup(SettingsWindow& w) {
  const std::string& file = w.project->hp_FileName;
  // DONOTWAIT lets Workbench go on without waiting for the program to end. Both tool types are set
  // before the file is added, so the entry starts out with them.
  SetIconToolType(file, "DONOTWAIT", nullptr);
  SetIconToolType(file, "TOOLPRI", "-120");
  // The name reaches the command line as one word.
  std::string command = "wbstartupctrl ADD " + QuotedArgument(file) + " quiet";
  w.host->RunCommandSync(command.c_str(), nullptr, 0, 1, 0, 0);
}

void OpenWBStartupPrefs(SettingsWindow& w) {
  IIntuition->WBenchToFront();
  // Gives the Workbench screen time to come to the front before the preferences program is
  // started; 25 ticks at 50 per second is 0.5 s.
  IDOS->Delay(kWBStartupDelay);
  w.host->RunCommandSync("Sys:Prefs/WBStartup", nullptr, 0, 1, 0, 0);
}

void DefaultSwitches(SettingsWindow& w) {
  // Only GCC has default switches here; for any other type the button empties the field. A change
  // is marked only if the result differs from the stored switches.
  std::string text = w.compilerType->Number() == CT_GCC ? kGccDefaultSwitches : "";
  w.switches->SetText(text);
  if (text != w.project->hp_CompilerSwitches) MarkChange(w);
}

// The editor works on the project itself, not on a field that SaveSettings could compare later, so
// the stale mark has to be set here. A zero answer leaves both marks alone.
void ConfigureContent(SettingsWindow& w,
                      uint32_t (*editor)(PluginInterface*, HostApp*, HostProject*)) {
  WindowBusy busy(w);
  if (editor(w.self, w.app, w.project)) {
    MarkChange(w);
    w.project->hp_Flags |= PRJF_MAKESTALE;
  }
}

void CompilerPaths(SettingsWindow& w) {
  WindowBusy busy(w);
  // Edits the project's own path list in place. As SaveSettings has no step for this list, the
  // stale mark is set as soon as the editor reports a change.
  if (EditPathList(w.base, w.app, &w.project->hp_IncludePaths, w.Text(msg::kPathsTitle),
                   w.Text(msg::kPathsTitle))) {
    w.project->hp_Flags |= PRJF_MAKESTALE;
    MarkChange(w);
  }
}

void EditErrorDictionary(SettingsWindow& w) {
  // A local list lent to the editor for the length of the call; it is gone when this function
  // returns.
  NodeList labels;
  for (const char* label : {"GCC", "VBCC", "Other"}) {
    ListNode node;
    node.ln_Columns = {label};
    labels.push_back(std::move(node));
  }
  WindowBusy busy(w);
  w.host->EditLexFile(w.app, w.project, w.base->lb_ErrorHelp, "Vendral_Errors.lex", &labels, 6);
}

// Rules go straight into the plug-in data, so SaveSettings has no field to copy for them. Both
// selections are cleared before the question is asked, even if it is then cancelled.
void AddRule(SettingsWindow& w, NodeList& rules, Gadget* list, CatString question) {
  w.indents->SetNumber(-1);
  w.outdents->SetNumber(-1);
  WindowBusy busy(w);
  std::string text;
  if (!w.host->StringRequest(w.app, nullptr, w.Text(question), w.Text(msg::kStringButtons),
                             w.window->ParentWindow(), text, kPathSize) ||
      text.empty()) {
    return;
  }
  // The list is taken off the gadget before a row is added and given back afterwards; a list
  // browser must not hold a list while its nodes change.
  list->SetList(nullptr);
  ListNode node;
  node.ln_Columns = {text};
  rules.push_back(std::move(node));
  list->SetList(&rules);
  MarkChange(w);
}

void RemoveRule(SettingsWindow& w) {
  NodeList& indents = w.settings->pd_Indents;
  NodeList& outdents = w.settings->pd_Outdents;
  // A selected indent rule wins, otherwise the outdent list is tried. RuleChosen clears the
  // selection in the other list, so normally only one of them has a selected row.
  bool fromIndents = RowAt(&indents, w.indents->Number()) != nullptr;
  NodeList& list = fromIndents ? indents : outdents;
  Gadget* gadget = fromIndents ? w.indents : w.outdents;
  ListNode* row = RowAt(&list, gadget->Number());
  if (!row) return;
  gadget->SetList(nullptr);
  // Matches by address, not by text, so of two rules with the same text only the selected one
  // goes.
  list.remove_if([&](const ListNode& node) { return &node == row; });
  gadget->SetList(&list);
  MarkChange(w);
  w.removeRule->SetDisabled(true);
}

// Keeps the selection in one list at a time, so that RemoveRule knows which rule is meant. Number
// -1 means no row, and a negative number also turns the remove button off.
void RuleChosen(SettingsWindow& w, Gadget* chosen, Gadget* other) {
  other->SetNumber(-1);
  w.removeRule->SetDisabled(chosen->Number() < 0);
}

void Dictionary(SettingsWindow& w) {
  w.host->LockGUI(w.app);
  w.host->SetWindowBusy(w.app, w.window, 1);
  // Detached before building, because the rows shown belong to the dictionary that is about to
  // change. ShowLextras fetches the dictionary afresh afterwards, so a new object is picked up
  // too.
  w.lextras->SetList(nullptr);
  LexDictionary* current = w.self->GetDictionary(w.self);
  if (w.self->BuildDictionary(w.self, w.app, w.project, current)) {
    w.dictionary->SetLabel(w.Text(msg::kDictRebuild));
  }
  ShowLextras(w);
  // A Lextra can only be added to an existing dictionary, so the button follows whether there is
  // one now, whatever the build answered.
  w.lextraAdd->SetDisabled(w.self->GetDictionary(w.self) == nullptr);
  w.host->SetWindowBusy(w.app, w.window, 0);
  w.host->UnlockGUI(w.app);
}

// The requester opens among the shipped Lextras when that drawer is there.
void AddLextraButton(SettingsWindow& w) {
  DosLock* drawer = IDOS->Lock("PROGDIR:Dictionaries", SHARED_LOCK);
  // The requester gets an empty drawer name below, so it starts in the current directory, which is
  // switched for that time. Without the drawer the current directory stays as it was.
  DosLock* previous = drawer ? IDOS->CurrentDir(drawer) : nullptr;
  {
    WindowBusy busy(w);
    FileRequestResult* chosen = w.host->FileRequest(
        w.app->ha_ScreenName.c_str(), w.Text(msg::kSelectLextra), 0, "#?.lextra", "", "", 0);
    if (chosen) {
      std::string path = JoinedPath(chosen->fr_Drawer, chosen->fr_File);
      w.host->FreeFileRequest(chosen);
      // Same order as in Dictionary: detach, change the rows, show them again.
      w.lextras->SetList(nullptr);
      AddLextra(w.self, w.app, w.project, path);
      ShowLextras(w);
    }
  }
  // Tests drawer and not previous, since the earlier current directory may itself be a zero lock.
  // The old directory is restored before UnLock, because a lock must not be freed while it is the
  // current directory.
  if (drawer) {
    IDOS->CurrentDir(previous);
    IDOS->UnLock(drawer);
  }
}

}  // namespace

// Two kinds of control meet here. Plain fields are compared with the stored value and only mark a
// change, leaving the writing to SaveSettings. Others write to the project or plug-in data at
// once. A change, once marked, is not withdrawn here when the old text is typed again.
void HandleSettingsGadget(SettingsWindow& w, uint32_t id, uint16_t code) {
  HostProject* p = w.project;
  PluginData* d = w.settings;
  const bool ticked = code != 0;
  if (id >= GID_FOLD_FIRST && id <= GID_FOLD_LAST) {
    // The ID's distance from GID_FOLD_FIRST is the index, so the third fold box uses
    // kFoldFlags[2]. The table and the gadget IDs must keep the same order and length.
    uint32_t flag = kFoldFlags[id - GID_FOLD_FIRST];
    d->pd_Flags = ticked ? d->pd_Flags | flag : d->pd_Flags & ~flag;
    RescanCurrent(w);
    MarkChange(w);
    return;
  }
  switch (id) {
    case GID_NAME:
      if (w.name->Text() != p->hp_Name) MarkChange(w);
      // Marking the whole text helps replace the placeholder name; once another name is in the
      // field, later activations no longer select it all.
      if (strcasecmp(w.name->Text().c_str(), w.Text(msg::kUntitled)) != 0) {
        w.name->SetMarkAll(false);
      }
      break;
    case GID_DIRECTORY:
      DirectoryEdited(w);
      break;
    case GID_DIRECTORY_BUTTON:
      DirectoryButton(w);
      break;
    case GID_HEADERDIR:
      if (w.headerDir->Text() != p->hp_HeaderDir) MarkChange(w);
      break;
    case GID_HEADERDIR_BUTTON:
      HeaderDirButton(w);
      break;
    case GID_DEBUGGER:
      if (w.debugger->Text() != p->hp_Debugger) MarkChange(w);
      break;
    case GID_DEBUGGER_BUTTON:
      AskFileFor(w, w.debugger, {msg::kSelectExecutable, nullptr, false}, p->hp_Debugger);
      break;
    case GID_REPOSITORY:
      MarkChange(w);
      ApplyEnablingRules(w);
      break;
    case GID_VCSPLUGIN:
      p->hp_VcsPlugin = w.vcsPlugin->Text();
      MarkChange(w);
      break;
    case GID_VCSPLUGIN_BUTTON:
      VcsPluginButton(w);
      break;
    case GID_REPOUPDATE:
      // SaveSettings has no step for this flag or the commit flag below, so both are stored right
      // here.
      SetProjectFlag(w, PRJF_REPOUPDATE, ticked);
      MarkChange(w);
      break;
    case GID_REPOCOMMIT:
      SetProjectFlag(w, PRJF_REPOCOMMIT, ticked);
      MarkChange(w);
      break;
    case GID_REBOOT:
      if (w.reboot->Number() != p->hp_RebootMode) MarkChange(w);
      break;
    case GID_WBSTARTUP_ADD:
      AddToWBStartup(w);
      break;
    case GID_WBSTARTUP_PREFS:
      OpenWBStartupPrefs(w);
      break;
    case GID_CREATEMAKEFILE:
      // The argument says disabled, hence the negation: ticking the box makes the Makefile
      // controls usable.
      SetMakefileControls(w, !ticked);
      MarkChange(w);
      break;
    case GID_BUILDER:
      if (w.builder->Text() != p->hp_Builder) MarkChange(w);
      break;
    case GID_BUILDER_BUTTON:
      AskFileFor(w, w.builder, {msg::kSelectExecutable, "", false}, p->hp_Builder);
      break;
    case GID_MAKEFILE:
      if (w.makefile->Text() != p->hp_MakefileName) MarkChange(w);
      break;
    case GID_MAKEFILE_BUTTON:
      AskFileFor(w, w.makefile, {msg::kSelectMakefile, nullptr, true}, p->hp_MakefileName);
      break;
    case GID_CREATELOG:
    case GID_SHOWCOMMANDS:
    case GID_CASESENSITIVE:
    case GID_PROTOTYPES:
    case GID_LIBINTERFACE:
      MarkChange(w);
      break;
    case GID_LOGFILE:
      if (w.logFile->Text() != p->hp_LogFile) MarkChange(w);
      break;
    case GID_LOGFILE_BUTTON:
      AskFileFor(w, w.logFile, {msg::kSelectLogPath, nullptr, false}, p->hp_LogFile);
      break;
    case GID_STACKSIZE:
      if (static_cast<uint32_t>(w.stackSize->Number()) != p->hp_StackSize) MarkChange(w);
      break;
    case GID_DEPENDDEPTH:
      if (w.dependDepth->Number() != p->hp_DependDepth) MarkChange(w);
      break;
    case GID_CONFIG_INCLUDES:
      ConfigureContent(w, EditCustomIncludes);
      break;
    case GID_CONFIG_VARIABLES:
      ConfigureContent(w, EditCustomVariables);
      break;
    case GID_CONFIG_RULES:
      ConfigureContent(w, EditCustomRules);
      break;
    case GID_COMPILERTYPE:
      if (w.compilerType->Number() != d->pd_CompilerType) MarkChange(w);
      // Replaces the compiler and switches in the fields, including text typed but not saved. The
      // enabling rules then follow the newly chosen type.
      SetCompilerDefaults(w, p, w.compilerType->Number());
      ApplyEnablingRules(w);
      break;
    case GID_COMPILER:
      if (w.compiler->Text() != p->hp_Compiler) MarkChange(w);
      break;
    case GID_COMPILER_BUTTON:
      AskFileFor(w, w.compiler, {msg::kSelectExecutable, nullptr, false}, p->hp_Compiler);
      break;
    case GID_SWITCHES:
      if (w.switches->Text() != p->hp_CompilerSwitches) MarkChange(w);
      break;
    case GID_DEFAULT_SWITCHES:
      DefaultSwitches(w);
      break;
    case GID_DEBUGSYMS:
      ApplyEnablingRules(w);
      // Step 14 of SaveSettings stores the tick itself but marks nothing for building, so both
      // marks are set here.
      p->hp_Flags |= PRJF_BUILDALL | PRJF_MAKESTALE;
      MarkChange(w);
      break;
    case GID_DEBUGFORMAT:
      p->hp_Flags |= PRJF_MAKESTALE;
      MarkChange(w);
      break;
    case GID_COMPILERPATHS:
      CompilerPaths(w);
      break;
    case GID_REPORTERRORS:
      d->pd_ReportErrors = ticked ? 1 : 0;
      MarkChange(w);
      break;
    case GID_EDITERRORS:
      EditErrorDictionary(w);
      break;
    case GID_BOOKMARK:
      if (w.bookmark->Text() != d->pd_BookmarkId) MarkChange(w);
      break;
    case GID_INDENTS:
      RuleChosen(w, w.indents, w.outdents);
      break;
    case GID_OUTDENTS:
      RuleChosen(w, w.outdents, w.indents);
      break;
    case GID_ADDINDENT:
      AddRule(w, d->pd_Indents, w.indents, msg::kIndentQuestion);
      break;
    case GID_ADDOUTDENT:
      AddRule(w, d->pd_Outdents, w.outdents, msg::kOutdentQuestion);
      break;
    case GID_REMOVERULE:
      RemoveRule(w);
      break;
    case GID_INDENTUSING:
      // Here code is the number of the chosen entry, not a tick: entry 1 sets PDF_TABINDENT and
      // any other clears it.
      d->pd_Flags = code == 1 ? d->pd_Flags | PDF_TABINDENT : d->pd_Flags & ~PDF_TABINDENT;
      MarkChange(w);
      break;
    case GID_TABWIDTH:
      p->hp_TabWidth = w.tabWidth->Number();
      // The editor gets the new width at once, and the current file is scanned again after that.
      w.host->SetEditorTabSize(w.app, p->hp_TabWidth);
      MarkChange(w);
      RescanCurrent(w);
      break;
    case GID_STARTFOLD:
      if (Differs(w.startFold->Text(), d->pd_StartFold, true)) MarkChange(w);
      break;
    case GID_ENDFOLD:
      if (Differs(w.endFold->Text(), d->pd_EndFold, true)) MarkChange(w);
      break;
    case GID_EDITCONSTRUCTS: {
      WindowBusy busy(w);
      if (w.host->EditConstructs(w.app, &d->pd_Constructs)) MarkChange(w);
      break;
    }
    case GID_HELPASYOUTYPE:
      ApplyEnablingRules(w);
      MarkChange(w);
      break;
    case GID_DICTIONARY:
      Dictionary(w);
      break;
    case GID_LEXTRA_ADD:
      AddLextraButton(w);
      break;
    default:
      break;
  }
}

void SetMakefileControls(SettingsWindow& w, bool disabled) {
  for (Gadget* gadget :
       {w.dependDepth, w.showCommands, w.switches, w.defaultSwitches, w.compilerType}) {
    if (gadget) gadget->SetDisabled(disabled);
  }
  // Without a compiler type gadget the ones below may be missing as well, and they are used
  // without a null test.
  if (!w.compilerType) return;
  int32_t type = w.compilerType->Number();
  w.compiler->SetDisabled(disabled || type != CT_CUSTOM);
  w.compilerButton->SetDisabled(disabled || type != CT_CUSTOM);
  w.debugSymbols->SetDisabled(disabled || type != CT_GCC);
  // Three conditions must hold together: Makefile creation on, type GCC, and debug symbols ticked.
  // With VBCC chosen, the compiler field, its button and both debug controls are all off.
  w.debugFormat->SetDisabled(disabled || type != CT_GCC || !w.Ticked(w.debugSymbols));
}

// Works out every state from the gadgets' present values, so it can be called at any time and as
// often as needed. Groups that a window may lack are tested first; the help-as-you-type gadgets
// are expected in both windows.
void ApplyEnablingRules(SettingsWindow& w) {
  if (w.createMakefile) SetMakefileControls(w, !w.Ticked(w.createMakefile));
  if (w.repository) {
    bool off = !w.Ticked(w.repository);
    for (Gadget* gadget : {w.vcsPlugin, w.vcsPluginButton, w.repoUpdate, w.repoCommit}) {
      gadget->SetDisabled(off);
    }
  }
  bool helpOff = !w.Ticked(w.helpAsYouType);
  for (Gadget* gadget : {w.caseSensitive, w.prototypes, w.libInterface}) {
    gadget->SetDisabled(helpOff);
  }
  if (w.lextraAdd) w.lextraAdd->SetDisabled(w.self->GetDictionary(w.self) == nullptr);
}

// Fills fields only and stores nothing. The type is passed in because opening the window uses the
// stored type, while the type gadget passes the one just chosen.
void SetCompilerDefaults(SettingsWindow& w, HostProject* project, int32_t type) {
  if (!w.compiler || !w.switches) return;
  switch (type) {
    case CT_GCC:
      w.compiler->SetText(kGccCompiler);
      // The stored switches are shown only for GCC; VBCC and the other types start with an empty
      // field. The default branch keeps the project's own compiler.
      w.switches->SetText(project->hp_CompilerSwitches);
      break;
    case CT_VBCC:
      w.compiler->SetText(kVbccCompiler);
      w.switches->SetText("");
      break;
    default:
      w.compiler->SetText(project->hp_Compiler);
      w.switches->SetText("");
      break;
  }
}

// Points into the live dictionary, so a caller that changes the dictionary must detach the list
// first. Without a dictionary the window's own noLextras list stands in.
NodeList* LextraRows(SettingsWindow& w) {
  LexDictionary* dictionary = w.self->GetDictionary(w.self);
  return dictionary ? &dictionary->ld_Lextras : &w.noLextras;
}

void ShowLextras(SettingsWindow& w) {
  if (!w.lextras) return;
  w.lextras->SetList(LextraRows(w));
  w.lextras->SetColumnTitles({w.Text(msg::kLextraName), w.Text(msg::kLextraInstalled)});
}

const char* LextraHint(ListHintHook* hook, const ListNode* row) {
  auto* w = static_cast<SettingsWindow*>(hook->lh_Data);
  // No hint for a missing row or one whose column 2 is empty.
  if (!w || !row || row->Text(2).empty()) return nullptr;
  std::string text = w->Text(msg::kLextraHint);
  size_t at = text.find("%s");
  // Only the first "%s" is replaced: "Contains %s" with "graphics" in column 2 gives "Contains
  // graphics". A text without "%s" is shown as it is.
  if (at != std::string::npos) text.replace(at, 2, row->Text(2));
  if (text.size() > kPathSize - 1) text.resize(kPathSize - 1);
  // Kept in the window because the caller gets a bare pointer, and the local string ends with this
  // call. The next hint overwrites it.
  w->lextraHintText = text;
  return w->lextraHintText.c_str();
}

bool PathExists(const std::string& path) {
  // An empty name would lock the current directory and so seem to exist.
  if (path.empty()) return false;
  // A successful lock proves that the object exists, be it a file or a drawer. It is released at
  // once so that it does not stay in use.
  DosLock* lock = IDOS->Lock(path, SHARED_LOCK);
  if (!lock) return false;
  IDOS->UnLock(lock);
  return true;
}

}  // namespace vendral
