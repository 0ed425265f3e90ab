// The settings window's six pages (two in the reduced window), built from
// the project's and the plug-in's settings as they are stored.
#include "frame/globals.h"
#include "settings/SettingsHints.h"
#include "settings/SettingsTexts.h"
#include "settings/SettingsWindow.h"

namespace vendral {

// Builds the gadget tree of the settings window from the stored settings and returns its root, or
// null. BuildSettingsPages calls one function per page; each makes its gadgets with their starting
// values, keeps those needed later in members of w, and joins them into groups with Add. A page
// function returns null as soon as one Add in its chain has failed, and the builder then drops all
// the pages. Values come from two places, the project (hp_ fields and PRJF_ flags) and the
// plug-in's settings (pd_ fields and PDF_ flags). Nothing is written back to either here.
const uint32_t kFoldFlags[kFoldCount] = {PDF_FOLDFUNCTIONS, PDF_FOLDBOOKMARKS, PDF_FOLDCLASSES,
                                         PDF_FOLDSTRUCTS,   PDF_FOLDUNIONS,    PDF_FOLDSWITCH,
                                         PDF_FOLDDEFINES,   PDF_FOLDENUMS,     PDF_FOLDTYPEDEFS};

namespace {

// Limits for the stack size gadget on the Make page; the upper one is sixteen times the lower.
constexpr int32_t kMinStack = 65536;
constexpr int32_t kMaxStack = 1048576;
// Takes the place in the NewString call for the switches where the project name passes 255, so a
// long compiler line has about twice the room.
constexpr int32_t kSwitchesMax = 512;
constexpr int32_t kVisibleChars = 25;

// Labels and hints are matched with kFoldFlags by index alone. Index 2 must mean classes in all
// three tables; an entry put in at a different place in one of them would make a check box show
// one kind and reflect the flag of another.
const CatString kFoldLabels[kFoldCount] = {
    msg::kFoldFunctions,  msg::kFoldBookmarks, msg::kFoldClasses,
    msg::kFoldStructures, msg::kFoldUnions,    msg::kFoldSwitch,
    msg::kFoldDefines,    msg::kFoldEnums,     msg::kFoldTypedefs};
const CatString kFoldHints[kFoldCount] = {
    msg::kHintFoldFunctions,  msg::kHintFoldBookmarks, msg::kHintFoldClasses,
    msg::kHintFoldStructures, msg::kHintFoldUnions,    msg::kHintFoldSwitch,
    msg::kHintFoldDefines,    msg::kHintFoldEnums,     msg::kHintFoldTypedefs};

// A text field with a drawer or file button at its right.
Gadget* FieldRow(SettingsWindow& w, Gadget* field, uint32_t buttonId, ButtonGlyph glyph,
                 CatString name, Gadget** button = nullptr) {
  // A group made with false sets its children side by side, and one made with true stacks them, so
  // the order of the two Add calls below puts the field on the left and the button on the right.
  Gadget* row = NewGroup(w.gui, false);
  Gadget* chooser = NewGlyphButton(w.gui, buttonId, glyph, w.Text(name), "");
  // Stored before the row is put together, and only for callers that want to reach the button
  // later, such as the plug-in and compiler rows. The others leave the pointer null.
  if (button) *button = chooser;
  // A null row goes straight into the caller's own Add, which is how a failure here reaches the
  // page's result without a test at each call.
  if (!Add(row, field) || !Add(row, chooser)) return nullptr;
  return row;
}

// Tests the project's flags, so it fits PRJF_ values. PDF_ values are bits of pd_Flags and are
// tested directly where they are needed; passing one here would read an unrelated bit. The
// parameter has 64 bits so that a high flag isn't cut off.
bool Flag(const SettingsWindow& w, uint64_t flag) {
  return (w.project->hp_Flags & flag) != 0;
}

// Makes the project, synchronisation and reboot groups from w.project, which must be set. The
// gadgets are made first and joined afterwards, so the members of w are assigned even where a
// later Add fails.
Gadget* GeneralPage(SettingsWindow& w) {
  HostProject* p = w.project;
  Gadget* page = NewGroup(w.gui, true);
  Gadget* general = NewGroup(w.gui, true, w.Text(msg::kGroupGeneral));
  w.name = NewString(w.gui, GID_NAME, w.Text(msg::kProjectName), p->hp_Name,
                     w.Text(msg::kHintProjectName), 255, kVisibleChars);
  w.directory = NewString(w.gui, GID_DIRECTORY, w.Text(msg::kProjectDir), p->hp_Directory,
                          w.Text(msg::kHintProjectDir));
  w.headerDir = NewString(w.gui, GID_HEADERDIR, w.Text(msg::kHeaderDir), p->hp_HeaderDir,
                          w.Text(msg::kHintHeaderDir));
  w.debugger = NewString(w.gui, GID_DEBUGGER, w.Text(msg::kDebugger), p->hp_Debugger,
                         w.Text(msg::kHintDebugger));
  // Evaluation stops at the first Add that fails, and the FieldRow calls after it don't run. What
  // remains is ok == false, which also holds back each later chain on this page.
  bool ok = Add(general, w.name) &&
            Add(general, FieldRow(w, w.directory, GID_DIRECTORY_BUTTON, ButtonGlyph::Drawer,
                                  msg::kNameChooseDirectory)) &&
            Add(general, FieldRow(w, w.headerDir, GID_HEADERDIR_BUTTON, ButtonGlyph::Drawer,
                                  msg::kNameChooseHeaderDir)) &&
            Add(general, FieldRow(w, w.debugger, GID_DEBUGGER_BUTTON, ButtonGlyph::File,
                                  msg::kNameChooseDebugger));

  Gadget* sync = NewGroup(w.gui, true, w.Text(msg::kGroupSync));
  w.repository = NewCheckBox(w.gui, GID_REPOSITORY, w.Text(msg::kRepository),
                             Flag(w, PRJF_REPOSITORY), w.Text(msg::kHintRepository));
  // Every edit of the plug-in name is copied at once.
  GadgetSpec vcs;
  // Filled in by hand because this field needs eachChange, which the plain NewString calls don't
  // set.
  vcs.id = GID_VCSPLUGIN;
  vcs.label = w.Text(msg::kVcsPlugin);
  vcs.text = p->hp_VcsPlugin;
  vcs.hint = w.Text(msg::kHintVcsPlugin);
  vcs.eachChange = true;
  w.vcsPlugin = w.gui.string->NewObject(vcs);
  w.repoUpdate = NewCheckBox(w.gui, GID_REPOUPDATE, w.Text(msg::kRepoUpdate),
                             Flag(w, PRJF_REPOUPDATE), w.Text(msg::kHintRepoUpdate));
  w.repoCommit = NewCheckBox(w.gui, GID_REPOCOMMIT, w.Text(msg::kRepoCommit),
                             Flag(w, PRJF_REPOCOMMIT), w.Text(msg::kHintRepoCommit));
  // FieldRow sets w.vcsPluginButton while this chain runs. If ok is already false, the call is
  // skipped and the member keeps its former value, which matters little as the page is then given
  // up.
  ok = ok && Add(sync, w.repository) &&
       Add(sync, FieldRow(w, w.vcsPlugin, GID_VCSPLUGIN_BUTTON, ButtonGlyph::File,
                          msg::kNameChooseVcsPlugin, &w.vcsPluginButton)) &&
       Add(sync, w.repoUpdate) && Add(sync, w.repoCommit);

  Gadget* rebootGroup = NewGroup(w.gui, true, w.Text(msg::kGroupReboot));
  // The stored mode is the index of the entry shown at the start: 0 for none, 1 for soft, 2 for
  // hard. The order of the three texts must therefore match the stored values.
  w.reboot =
      NewChooser(w.gui, GID_REBOOT, w.Text(msg::kReboot),
                 {w.Text(msg::kRebootNone), w.Text(msg::kRebootSoft), w.Text(msg::kRebootHard)},
                 p->hp_RebootMode, w.Text(msg::kHintReboot));
  // Read once and given to both startup buttons so that they start in the same state. HelpPage
  // passes the same flag to the dictionary button.
  bool keepScript = Flag(w, PRJF_KEEPSCRIPT);
  w.wbStartupAdd = NewButton(w.gui, GID_WBSTARTUP_ADD, w.Text(msg::kWBStartupAdd),
                             w.Text(msg::kHintWBStartupAdd), keepScript);
  w.wbStartupPrefs = NewButton(w.gui, GID_WBSTARTUP_PREFS, w.Text(msg::kWBStartupPrefs),
                               w.Text(msg::kHintWBStartupPrefs), keepScript);
  Gadget* wbRow = NewGroup(w.gui, false);
  ok = ok && Add(rebootGroup, w.reboot) && Add(wbRow, w.wbStartupAdd) &&
       Add(wbRow, w.wbStartupPrefs) && Add(rebootGroup, wbRow);
  // The groups are added to the page last, from top to bottom in the order of the window.
  ok = ok && Add(page, general) && Add(page, sync) && Add(page, rebootGroup);
  return ok ? page : nullptr;
}

Gadget* MakePage(SettingsWindow& w) {
  HostProject* p = w.project;
  Gadget* page = NewGroup(w.gui, true);
  Gadget* settings = NewGroup(w.gui, true, w.Text(msg::kGroupMake));
  w.createMakefile = NewCheckBox(w.gui, GID_CREATEMAKEFILE, w.Text(msg::kCreateMakefile),
                                 Flag(w, PRJF_AUTOMAKE), w.Text(msg::kHintCreateMakefile));
  w.builder = NewString(w.gui, GID_BUILDER, w.Text(msg::kBuilder), p->hp_Builder,
                        w.Text(msg::kHintBuilder));
  w.makefile = NewString(w.gui, GID_MAKEFILE, w.Text(msg::kMakefile), p->hp_MakefileName,
                         w.Text(msg::kHintMakefile));
  w.createLog = NewCheckBox(w.gui, GID_CREATELOG, w.Text(msg::kCreateLog), Flag(w, PRJF_LOG),
                            w.Text(msg::kHintCreateLog));
  w.logFile = NewString(w.gui, GID_LOGFILE, w.Text(msg::kLogFile), p->hp_LogFile,
                        w.Text(msg::kHintLogFile));
  // The gadget works with a signed 32-bit number, hence the cast. Both limits fit in that type.
  w.stackSize = NewInteger(w.gui, GID_STACKSIZE, w.Text(msg::kStackSize),
                           static_cast<int32_t>(p->hp_StackSize), kMinStack, kMaxStack,
                           w.Text(msg::kHintStackSize));
  w.dependDepth = NewInteger(w.gui, GID_DEPENDDEPTH, w.Text(msg::kDependDepth), p->hp_DependDepth,
                             0, 10, w.Text(msg::kHintDependDepth));
  w.showCommands =
      NewCheckBox(w.gui, GID_SHOWCOMMANDS, w.Text(msg::kShowCommands),
                  (w.settings->pd_Flags & PDF_SHOWCOMMANDS) != 0, w.Text(msg::kHintShowCommands));
  // The two number gadgets share this row to save height. It has to be added to the settings group
  // between the log file and the last check box to appear there.
  Gadget* numbers = NewGroup(w.gui, false);
  bool ok =
      Add(settings, w.createMakefile) &&
      Add(settings,
          FieldRow(w, w.builder, GID_BUILDER_BUTTON, ButtonGlyph::File, msg::kNameChooseBuilder)) &&
      Add(settings, FieldRow(w, w.makefile, GID_MAKEFILE_BUTTON, ButtonGlyph::File,
                             msg::kNameChooseMakefile)) &&
      Add(settings, w.createLog) &&
      Add(settings,
          FieldRow(w, w.logFile, GID_LOGFILE_BUTTON, ButtonGlyph::File, msg::kNameChooseLogFile)) &&
      Add(numbers, w.stackSize) && Add(numbers, w.dependDepth) && Add(settings, numbers) &&
      Add(settings, w.showCommands);

  Gadget* content = NewGroup(w.gui, false, w.Text(msg::kGroupMakefileContent));
  ok = ok &&
       Add(content, NewButton(w.gui, GID_CONFIG_INCLUDES, w.Text(msg::kConfigIncludes),
                              w.Text(msg::kHintConfigIncludes))) &&
       Add(content, NewButton(w.gui, GID_CONFIG_VARIABLES, w.Text(msg::kConfigVariables),
                              w.Text(msg::kHintConfigVariables))) &&
       Add(content, NewButton(w.gui, GID_CONFIG_RULES, w.Text(msg::kConfigRules),
                              w.Text(msg::kHintConfigRules)));
  ok = ok && Add(page, settings) && Add(page, content);
  return ok ? page : nullptr;
}

// The compiler type and the error help are read from the plug-in's settings; the compiler's name,
// the switches and the debugging choices belong to the project.
Gadget* CompilerPage(SettingsWindow& w) {
  HostProject* p = w.project;
  Gadget* page = NewGroup(w.gui, true);
  Gadget* settings = NewGroup(w.gui, true, w.Text(msg::kGroupCompiler));
  // These names are used as they stand, without w.Text, so they are not looked up like the other
  // texts. pd_CompilerType is the index into them, and their order must follow its values.
  w.compilerType = NewChooser(w.gui, GID_COMPILERTYPE, w.Text(msg::kCompilerName),
                              {kCompilerTypeNames[0], kCompilerTypeNames[1], kCompilerTypeNames[2]},
                              w.settings->pd_CompilerType, w.Text(msg::kHintCompilerType));
  // The field has a name but no label, because the chooser to its left already labels the row.
  // NewString takes a label in that place, so the spec is filled in directly.
  GadgetSpec compiler;
  compiler.id = GID_COMPILER;
  compiler.name = w.Text(msg::kNameCompilerField);
  compiler.text = p->hp_Compiler;
  compiler.hint = w.Text(msg::kHintCompilerField);
  w.compiler = w.gui.string->NewObject(compiler);
  w.switches = NewString(w.gui, GID_SWITCHES, w.Text(msg::kSwitches), p->hp_CompilerSwitches,
                         w.Text(msg::kHintSwitches), kSwitchesMax, kVisibleChars);
  w.defaultSwitches = NewButton(w.gui, GID_DEFAULT_SWITCHES, w.Text(msg::kDefaultSwitches),
                                w.Text(msg::kHintDefaultSwitches));
  w.debugSymbols = NewCheckBox(w.gui, GID_DEBUGSYMS, w.Text(msg::kDebugSymbols),
                               Flag(w, PRJF_DEBUGSYMS), w.Text(msg::kHintDebugSymbols));
  // Here too the stored number picks the entry: hp_DebugFormat 1 starts the chooser at the second
  // text, kFormatDwarf.
  w.debugFormat =
      NewChooser(w.gui, GID_DEBUGFORMAT, w.Text(msg::kNameDebugFormat),
                 {w.Text(msg::kFormatStabs), w.Text(msg::kFormatDwarf), w.Text(msg::kFormatGdb)},
                 p->hp_DebugFormat, w.Text(msg::kHintDebugFormat));
  Gadget* compilerRow = NewGroup(w.gui, false);
  Gadget* switchesRow = NewGroup(w.gui, false);
  Gadget* debugRow = NewGroup(w.gui, false);
  bool ok = Add(compilerRow, w.compilerType) &&
            Add(compilerRow, FieldRow(w, w.compiler, GID_COMPILER_BUTTON, ButtonGlyph::File,
                                      msg::kNameChooseCompiler, &w.compilerButton)) &&
            Add(switchesRow, w.switches) && Add(switchesRow, w.defaultSwitches) &&
            Add(debugRow, w.debugSymbols) && Add(debugRow, w.debugFormat) &&
            Add(settings, compilerRow) && Add(settings, switchesRow) && Add(settings, debugRow) &&
            Add(settings, NewButton(w.gui, GID_COMPILERPATHS, w.Text(msg::kCompilerPaths),
                                    w.Text(msg::kHintCompilerPaths)));

  Gadget* errors = NewGroup(w.gui, false, w.Text(msg::kGroupErrors));
  w.reportErrors = NewCheckBox(w.gui, GID_REPORTERRORS, w.Text(msg::kReportErrors),
                               w.settings->pd_ReportErrors != 0, w.Text(msg::kHintReportErrors));
  ok = ok && Add(errors, w.reportErrors) &&
       Add(errors, NewButton(w.gui, GID_EDITERRORS, w.Text(msg::kEditErrors),
                             w.Text(msg::kHintEditErrors)));
  ok = ok && Add(page, settings) && Add(page, errors);
  return ok ? page : nullptr;
}

// Shows w.targets, a list that belongs to the window and not to the project, with a column of
// buttons beside it. The list is handed over by address, so it must be in place before this runs
// and stay there while the browser uses it.
Gadget* TargetsPage(SettingsWindow& w) {
  Gadget* page = NewGroup(w.gui, true);
  Gadget* group = NewGroup(w.gui, false, w.Text(msg::kGroupTargets));
  w.targetList = NewListBrowser(w.gui, GID_TARGETLIST, "", &w.targets, w.Text(msg::kHintTargetList),
                                w.Text(msg::kNameTargetList));
  Gadget* buttons = NewGroup(w.gui, true);
  // The four buttons that need a selected target pass true as their last argument; New doesn't, as
  // it needs no selection. They are kept in w, while New is reached by its id alone.
  w.targetEdit = NewButton(w.gui, GID_TARGET_EDIT, w.Text(msg::kTargetEdit),
                           w.Text(msg::kHintTargetEdit), true);
  w.targetDelete = NewButton(w.gui, GID_TARGET_DELETE, w.Text(msg::kTargetDelete),
                             w.Text(msg::kHintTargetDelete), true);
  w.targetUp = NewGlyphButton(w.gui, GID_TARGET_UP, ButtonGlyph::UpArrow, w.Text(msg::kNameUp),
                              w.Text(msg::kHintTargetUp), true);
  w.targetDown = NewGlyphButton(w.gui, GID_TARGET_DOWN, ButtonGlyph::DownArrow,
                                w.Text(msg::kNameDown), w.Text(msg::kHintTargetDown), true);
  bool ok =
      Add(buttons,
          NewButton(w.gui, GID_TARGET_NEW, w.Text(msg::kTargetNew), w.Text(msg::kHintTargetNew))) &&
      Add(buttons, w.targetEdit) && Add(buttons, w.targetDelete) && Add(buttons, w.targetUp) &&
      Add(buttons, w.targetDown) && Add(buttons, NewSpace(w.gui)) && Add(group, w.targetList) &&
      Add(group, buttons) && Add(page, group);
  return ok ? page : nullptr;
}

// Built for both forms of the window. Nearly all its values are the plug-in's own; the tab width
// is the one taken from the project, and it is left out of the reduced window.
Gadget* EnvironmentPage(SettingsWindow& w) {
  PluginData* d = w.settings;
  Gadget* page = NewGroup(w.gui, true);
  Gadget* quickLink = NewGroup(w.gui, true, w.Text(msg::kGroupQuickLink));
  w.bookmark = NewString(w.gui, GID_BOOKMARK, w.Text(msg::kBookmark), d->pd_BookmarkId,
                         w.Text(msg::kHintBookmark));
  Gadget* foldColumns = NewGroup(w.gui, false);
  bool ok = Add(quickLink, w.bookmark);
  for (int column = 0; column < 3; ++column) {
    Gadget* folds = NewGroup(w.gui, true);
    for (int row = 0; row < 3; ++row) {
      // Fills the grid column by column. Column 1, row 2 gives 1 * 3 + 2 = 5, so the switch box
      // stands at the foot of the middle column with the id GID_FOLD_FIRST + 5. The nine ids must
      // therefore follow one another, and a tenth kind would need larger loops as well as longer
      // tables.
      int i = column * 3 + row;
      w.folds[i] = NewCheckBox(w.gui, GID_FOLD_FIRST + i, w.Text(kFoldLabels[i]),
                               (d->pd_Flags & kFoldFlags[i]) != 0, w.Text(kFoldHints[i]));
      ok = ok && Add(folds, w.folds[i]);
    }
    ok = ok && Add(foldColumns, folds);
  }
  ok = ok && Add(quickLink, foldColumns);

  Gadget* indentation = NewGroup(w.gui, true, w.Text(msg::kGroupIndent));
  Gadget* lists = NewGroup(w.gui, false);
  // Both browsers get the address of the lists inside the stored settings; no working copy is made
  // here, unlike the targets, which have a list in the window.
  w.indents = NewListBrowser(w.gui, GID_INDENTS, w.Text(msg::kIndentList), &d->pd_Indents,
                             w.Text(msg::kHintIndentList));
  w.outdents = NewListBrowser(w.gui, GID_OUTDENTS, w.Text(msg::kOutdentList), &d->pd_Outdents,
                              w.Text(msg::kHintOutdentList));
  Gadget* row = NewGroup(w.gui, false);
  // The flag is turned into an entry's index: set gives 1, the tab, and clear gives 0, the spaces.
  // Swapping the two texts would reverse what the setting says.
  w.indentUsing = NewChooser(w.gui, GID_INDENTUSING, w.Text(msg::kIndentUsing),
                             {w.Text(msg::kIndentSpaces), w.Text(msg::kIndentTab)},
                             (d->pd_Flags & PDF_TABINDENT) ? 1 : 0, w.Text(msg::kHintIndentUsing));
  w.removeRule = NewButton(w.gui, GID_REMOVERULE, w.Text(msg::kRemoveRule),
                           w.Text(msg::kHintRemoveRule), true);
  ok = ok && Add(lists, w.indents) && Add(lists, w.outdents) && Add(indentation, lists) &&
       Add(row, w.indentUsing);
  // This comes between two chains so that the width lands right after the chooser in the row. In
  // the reduced window w.tabWidth isn't set here, so code that reads it has to look at w.reduced
  // first.
  if (!w.reduced) {
    w.tabWidth = NewInteger(w.gui, GID_TABWIDTH, w.Text(msg::kTabWidth), w.project->hp_TabWidth, 1,
                            32, w.Text(msg::kHintTabWidth));
    ok = ok && Add(row, w.tabWidth);
  }
  ok = ok &&
       Add(row,
           NewButton(w.gui, GID_ADDINDENT, w.Text(msg::kAddIndent), w.Text(msg::kHintAddIndent))) &&
       Add(row, NewButton(w.gui, GID_ADDOUTDENT, w.Text(msg::kAddOutdent),
                          w.Text(msg::kHintAddOutdent))) &&
       Add(row, w.removeRule) && Add(indentation, row);

  Gadget* code = NewGroup(w.gui, false, w.Text(msg::kGroupCode));
  w.startFold = NewString(w.gui, GID_STARTFOLD, w.Text(msg::kStartFold), d->pd_StartFold,
                          w.Text(msg::kHintStartFold));
  w.endFold = NewString(w.gui, GID_ENDFOLD, w.Text(msg::kEndFold), d->pd_EndFold,
                        w.Text(msg::kHintEndFold));
  ok = ok && Add(code, w.startFold) && Add(code, w.endFold) &&
       Add(code, NewButton(w.gui, GID_EDITCONSTRUCTS, w.Text(msg::kEditConstructs),
                           w.Text(msg::kHintEditConstructs)));
  ok = ok && Add(page, quickLink) && Add(page, indentation) && Add(page, code);
  return ok ? page : nullptr;
}

// Also part of the reduced window, and its check boxes read the project's flags, so w.project must
// be valid there too.
Gadget* HelpPage(SettingsWindow& w) {
  Gadget* page = NewGroup(w.gui, true);
  Gadget* help = NewGroup(w.gui, true, w.Text(msg::kGroupHelpAsYouType));
  w.helpAsYouType = NewCheckBox(w.gui, GID_HELPASYOUTYPE, w.Text(msg::kHelpAsYouType),
                                Flag(w, PRJF_HELPASYOUTYPE), w.Text(msg::kHintHelpAsYouType));
  w.caseSensitive = NewCheckBox(w.gui, GID_CASESENSITIVE, w.Text(msg::kCaseSensitive),
                                Flag(w, PRJF_CASESENSITIVE), w.Text(msg::kHintCaseSensitive));
  w.prototypes = NewCheckBox(w.gui, GID_PROTOTYPES, w.Text(msg::kPrototypes),
                             Flag(w, PRJF_PROTOTYPES), w.Text(msg::kHintPrototypes));
  w.libInterface = NewCheckBox(w.gui, GID_LIBINTERFACE, w.Text(msg::kLibInterface),
                               Flag(w, PRJF_INTERFACE), w.Text(msg::kHintLibInterface));
  bool ok = Add(help, w.helpAsYouType) && Add(help, w.caseSensitive) && Add(help, w.prototypes) &&
            Add(help, w.libInterface);

  Gadget* dictionaryGroup = NewGroup(w.gui, false, w.Text(msg::kGroupDictionary));
  // Asked once, when the page is built. Label and hint both use the answer, so the button can't
  // offer to create while its hint speaks of rebuilding.
  bool exists = w.host->DictionaryExists(w.app, "Vendral.lex");
  w.dictionary = NewButton(
      w.gui, GID_DICTIONARY, w.Text(exists ? msg::kDictRebuild : msg::kDictCreate),
      w.Text(exists ? msg::kHintDictRebuild : msg::kHintDictCreate), Flag(w, PRJF_KEEPSCRIPT));
  ok = ok && Add(dictionaryGroup, w.dictionary);

  Gadget* lextrasGroup = NewGroup(w.gui, true, w.Text(msg::kGroupLextras));
  // The list needs two columns, no editing and a hint for its rows, so its spec is filled in here
  // instead of going through NewListBrowser. The rows come from LextraRows, and the spec keeps the
  // address of w.lextraHint, so w must not move while the gadget lives.
  GadgetSpec list;
  list.id = GID_LEXTRAS;
  list.name = w.Text(msg::kNameLextras);
  list.hint = w.Text(msg::kHintLextras);
  list.columns = 2;
  list.readOnly = true;
  list.number = -1;
  list.list = LextraRows(w);
  list.rowHint = &w.lextraHint;
  w.lextras = w.gui.listbrowser->NewObject(list);
  w.lextraAdd =
      NewButton(w.gui, GID_LEXTRA_ADD, w.Text(msg::kLextraAdd), w.Text(msg::kHintLextraAdd), true);
  ok = ok && Add(lextrasGroup, w.lextras) && Add(lextrasGroup, w.lextraAdd) && Add(page, help) &&
       Add(page, dictionaryGroup) && Add(page, lextrasGroup);
  return ok ? page : nullptr;
}

}  // namespace

// Makes the pages, then the tabs, then the frame with the OK button. It returns the root, or null
// when a page or the final assembly fails, and the caller must test for that before using the
// gadgets in w.
Gadget* BuildSettingsPages(SettingsWindow& w) {
  std::vector<std::string> labels;
  std::vector<Gadget*> pages;
  if (!w.reduced) {
    labels = {w.Text(msg::kPageGeneral), w.Text(msg::kPageMake), w.Text(msg::kPageCompiler),
              w.Text(msg::kPageTargets)};
    // The braces make the calls run from left to right. Each page is tried even if an earlier one
    // came back null; the test follows once all exist.
    pages = {GeneralPage(w), MakePage(w), CompilerPage(w), TargetsPage(w)};
  }
  // Labels and pages are separate lists matched by position, so they have to grow in step. The
  // reduced window has just these two, at 0 and 1, while the full one has them at 4 and 5; a tab
  // number means different pages in the two forms.
  labels.push_back(w.Text(msg::kPageEnvironment));
  labels.push_back(w.Text(msg::kPageHelp));
  pages.push_back(EnvironmentPage(w));
  pages.push_back(HelpPage(w));

  GadgetSpec tabs;
  tabs.id = GID_TABS;
  tabs.labels = labels;
  tabs.pages = pages;
  // A null page must not reach the tab gadget. As the pages have no parent yet, each one that was
  // made is disposed of here on its own before null is returned.
  for (Gadget* page : pages) {
    if (!page) {
      for (Gadget* made : pages) {
        if (made) w.gui.layout->DisposeObject(made);
      }
      return nullptr;
    }
  }
  w.tabs = w.gui.clicktab->NewObject(tabs);
  Gadget* root = NewGroup(w.gui, true);
  Gadget* bottom = NewGroup(w.gui, false);
  w.ok = NewButton(w.gui, GID_OK, GetString(w.base, msg::kOkButton), "", true);
  // The space goes in before the button and so pushes OK to the right end of the bottom row, which
  // itself comes under the tabs.
  if (!Add(root, w.tabs) || !Add(bottom, NewSpace(w.gui)) || !Add(bottom, w.ok) ||
      !Add(root, bottom)) {
    return nullptr;
  }
  return root;
}

}  // namespace vendral
