// The project settings window: its state while it is open, shared by the
// pages that build it, the actions of its controls and the save procedure.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "frame/catalog.h"
#include "frame/gui_kit.h"
#include "frame/library.h"
#include "main/PluginData/PluginData.h"

namespace vendral {

// OpenProjectSettings' page argument.
constexpr int32_t kSettingsGeneral = 0;
constexpr int32_t kSettingsTargets = 1;
constexpr int32_t kSettingsHelp = 2;
constexpr int32_t kSettingsReduced = 3;

// The compiler chooser's entries (pd_CompilerType).
constexpr const char* kCompilerTypeNames[] = {"Native GCC", "Native VBCC", "Specify >>"};
constexpr const char* kVbccCompiler = "vbcc:bin/vc";
constexpr const char* kVbccLinker = "vbcc:bin/vlink";
constexpr const char* kGccCompiler = "gcc:bin/gcc";
constexpr const char* kGccDefaultSwitches = "-Wall -Werror -Wwrite-strings";

// Gadget ids.
enum : uint32_t {
  GID_TABS = 1,
  GID_OK,
  GID_NAME,
  GID_DIRECTORY,
  GID_DIRECTORY_BUTTON,
  GID_HEADERDIR,
  GID_HEADERDIR_BUTTON,
  GID_DEBUGGER,
  GID_DEBUGGER_BUTTON,
  GID_REPOSITORY,
  GID_VCSPLUGIN,
  GID_VCSPLUGIN_BUTTON,
  GID_REPOUPDATE,
  GID_REPOCOMMIT,
  GID_REBOOT,
  GID_WBSTARTUP_ADD,
  GID_WBSTARTUP_PREFS,
  GID_CREATEMAKEFILE,
  GID_BUILDER,
  GID_BUILDER_BUTTON,
  GID_MAKEFILE,
  GID_MAKEFILE_BUTTON,
  GID_CREATELOG,
  GID_LOGFILE,
  GID_LOGFILE_BUTTON,
  GID_STACKSIZE,
  GID_DEPENDDEPTH,
  GID_SHOWCOMMANDS,
  GID_CONFIG_INCLUDES,
  GID_CONFIG_VARIABLES,
  GID_CONFIG_RULES,
  GID_COMPILERTYPE,
  GID_COMPILER,
  GID_COMPILER_BUTTON,
  GID_SWITCHES,
  GID_DEFAULT_SWITCHES,
  GID_DEBUGSYMS,
  GID_DEBUGFORMAT,
  GID_COMPILERPATHS,
  GID_REPORTERRORS,
  GID_EDITERRORS,
  GID_TARGETLIST,
  GID_TARGET_NEW,
  GID_TARGET_EDIT,
  GID_TARGET_DELETE,
  GID_TARGET_UP,
  GID_TARGET_DOWN,
  GID_BOOKMARK,
  GID_FOLD_FIRST,  // nine fold boxes follow
  GID_FOLD_LAST = GID_FOLD_FIRST + 8,
  GID_INDENTS,
  GID_OUTDENTS,
  GID_INDENTUSING,
  GID_TABWIDTH,
  GID_ADDINDENT,
  GID_ADDOUTDENT,
  GID_REMOVERULE,
  GID_STARTFOLD,
  GID_ENDFOLD,
  GID_EDITCONSTRUCTS,
  GID_HELPASYOUTYPE,
  GID_CASESENSITIVE,
  GID_PROTOTYPES,
  GID_LIBINTERFACE,
  GID_DICTIONARY,
  GID_LEXTRAS,
  GID_LEXTRA_ADD,
};

constexpr int kFoldCount = 9;
// The fold boxes in the order they are shown (three columns of three).
extern const uint32_t kFoldFlags[kFoldCount];

struct SettingsWindow {
  // What the window was opened for.
  PluginInterface* self = nullptr;
  LibraryBase* base = nullptr;
  HostServices* host = nullptr;
  HostApp* app = nullptr;
  HostProject* project = nullptr;
  PluginData* settings = nullptr;
  int32_t page = kSettingsGeneral;
  bool reduced = false;

  GuiClasses gui;
  GuiWindow* window = nullptr;
  bool changed = false;  // the change mark; nothing clears it
  bool done = false;
  int32_t result = 0;
  // The targets being edited: copies, user value the BuildTarget.
  NodeList targets;
  // The Lextras list shown while no dictionary is loaded.
  NodeList noLextras;
  ListHintHook lextraHint;
  std::string lextraHintText;  // the last hint LextraHint gave

  // Frame.
  Gadget* tabs = nullptr;
  Gadget* ok = nullptr;
  // "_1 General".
  Gadget* name = nullptr;
  Gadget* directory = nullptr;
  Gadget* headerDir = nullptr;
  Gadget* debugger = nullptr;
  Gadget* repository = nullptr;
  Gadget* vcsPlugin = nullptr;
  Gadget* vcsPluginButton = nullptr;
  Gadget* repoUpdate = nullptr;
  Gadget* repoCommit = nullptr;
  Gadget* reboot = nullptr;
  Gadget* wbStartupAdd = nullptr;
  Gadget* wbStartupPrefs = nullptr;
  // "_2 Make".
  Gadget* createMakefile = nullptr;
  Gadget* builder = nullptr;
  Gadget* makefile = nullptr;
  Gadget* createLog = nullptr;
  Gadget* logFile = nullptr;
  Gadget* stackSize = nullptr;
  Gadget* dependDepth = nullptr;
  Gadget* showCommands = nullptr;
  // "_3 Compiler".
  Gadget* compilerType = nullptr;
  Gadget* compiler = nullptr;
  Gadget* compilerButton = nullptr;
  Gadget* switches = nullptr;
  Gadget* defaultSwitches = nullptr;
  Gadget* debugSymbols = nullptr;
  Gadget* debugFormat = nullptr;
  Gadget* reportErrors = nullptr;
  // "_4 Targets".
  Gadget* targetList = nullptr;
  Gadget* targetEdit = nullptr;
  Gadget* targetDelete = nullptr;
  Gadget* targetUp = nullptr;
  Gadget* targetDown = nullptr;
  // "_5 Environment".
  Gadget* bookmark = nullptr;
  std::array<Gadget*, kFoldCount> folds{};
  Gadget* indents = nullptr;
  Gadget* outdents = nullptr;
  Gadget* indentUsing = nullptr;
  Gadget* tabWidth = nullptr;
  Gadget* removeRule = nullptr;
  Gadget* startFold = nullptr;
  Gadget* endFold = nullptr;
  // "_6 Help".
  Gadget* helpAsYouType = nullptr;
  Gadget* caseSensitive = nullptr;
  Gadget* prototypes = nullptr;
  Gadget* libInterface = nullptr;
  Gadget* dictionary = nullptr;
  Gadget* lextras = nullptr;
  Gadget* lextraAdd = nullptr;

  const char* Text(CatString string) const { return GetString(base, string); }
  bool Ticked(Gadget* box) const { return box && box->Number() != 0; }
  // The Makefile-dependent pages exist.
  bool Full() const { return !reduced; }
};

// Building the window (SettingsPages.cpp); none when it cannot be made.
Gadget* BuildSettingsPages(SettingsWindow& w);

// The enabling rules, applied at opening and after the controls they follow.
void ApplyEnablingRules(SettingsWindow& w);
void SetMakefileControls(SettingsWindow& w, bool disabled);
// Fills the compiler and switches fields for a compiler type.
void SetCompilerDefaults(SettingsWindow& w, HostProject* project, int32_t type);

// One gadget's input (SettingsActions.cpp); code as HandleInput gave it.
void HandleSettingsGadget(SettingsWindow& w, uint32_t id, uint16_t code);
// The target list's controls (TargetListActions.cpp).
void HandleTargetGadget(SettingsWindow& w, uint32_t id);
void FreeTargetCopies(SettingsWindow& w);

// The save procedure (SaveSettings.cpp).
void SaveSettings(SettingsWindow& w);

// Marks a change.
inline void MarkChange(SettingsWindow& w) {
  w.changed = true;
}

// The busy pointer over the window for the life of the object.
class WindowBusy {
 public:
  explicit WindowBusy(SettingsWindow& w) : w_(w) { w_.host->SetWindowBusy(w_.app, w_.window, 1); }
  ~WindowBusy() { w_.host->SetWindowBusy(w_.app, w_.window, 0); }
  WindowBusy(const WindowBusy&) = delete;
  WindowBusy& operator=(const WindowBusy&) = delete;

 private:
  SettingsWindow& w_;
};

// The Lextras list shows the current dictionary's Lextras, or nothing when
// no dictionary is loaded.
NodeList* LextraRows(SettingsWindow& w);
void ShowLextras(SettingsWindow& w);

// The hint of a Lextras row: where it was installed from (its third
// column); none for a row without it.
const char* LextraHint(ListHintHook* hook, const ListNode* row);

// Whether a directory or file exists (a lock can be had).
bool PathExists(const std::string& path);

}  // namespace vendral
