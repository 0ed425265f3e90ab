// OpenProjectSettings: the project settings window from opening to after
// closing; its event loop, keys, menu and the close question.
#include "settings/OpenProjectSettings.h"

#include <strings.h>

#include "frame/globals.h"
#include "settings/MakefileEditors.h"
#include "settings/SettingsTexts.h"
#include "settings/SettingsWindow.h"
#include "targets/EditTargets.h"
#include "targets/targets.h"

namespace vendral {

namespace {

// Target names are checked against the copies while the window is open.
class TargetsInEdit {
 public:
  // Registers the window's rows on construction and withdraws them on destruction, so every way
  // out of the enclosing block ends the registration. The rows must outlive this object, because
  // only the pointer is handed over.
  TargetsInEdit(PluginInterface* self, const NodeList* rows) : self_(self) {
    SetTargetsInEdit(self_, rows);
  }
  ~TargetsInEdit() { SetTargetsInEdit(self_, nullptr); }
  TargetsInEdit(const TargetsInEdit&) = delete;
  TargetsInEdit& operator=(const TargetsInEdit&) = delete;

 private:
  PluginInterface* self_;
};

// Indexed by tab number in the full window. The reduced window starts at entry 4, so its tab 0
// gives the environment anchor and its tab 1 the helpasyoutype anchor.
const char* const kHelpAnchors[] = {
    "projectinfo.html#general", "projectinfo.html#buildscript", "projectinfo.html#compiler",
    "projectinfo.html#linker",  "projectinfo.html#environment", "projectinfo.html#helpasyoutype"};

// Each row owns its copy through ln_UserData. The copy ends in one of two ways: SaveTargets moves
// it into the project, or FreeTargetCopies releases it.
bool MakeTargetCopies(SettingsWindow& w) {
  for (BuildTarget* target : w.project->hp_Targets) {
    BuildTarget* copy = CopyTarget(target);
    if (!copy) continue;
    ListNode node;
    node.ln_Columns = {copy->bt_Name};
    node.ln_UserData = reinterpret_cast<uintptr_t>(copy);
    w.targets.push_back(std::move(node));
  }
  return true;
}

void ShowHelp(SettingsWindow& w) {
  int32_t index = w.tabs ? w.tabs->Number() : 0;
  if (w.reduced) index += 4;
  const char* anchor = index >= 0 && index < 6 ? kHelpAnchors[index] : "projectinfo.html";
  w.host->ShowHelpPage(w.app, anchor);
}

// "O_K": a name the host refuses keeps the window open on the General page.
void Confirm(SettingsWindow& w) {
  // OK is disabled while nothing has changed, and the Return and Enter keys arrive here too, so
  // this test keeps them from saving an unchanged window.
  if (!w.ok || w.ok->Disabled()) return;
  if (w.name && !w.host->CheckProjectName(w.app, w.name->Text().c_str())) {
    w.tabs->SetNumber(0);
    w.window->ActivateGadget(w.name);
    return;
  }
  // Closing does not dispose of the gadgets. They live until DisposeWindow in OpenProjectSettings,
  // so SaveSettings can still read the fields.
  w.done = true;
  w.window->Close();
  SaveSettings(w);
}

void CloseAsked(SettingsWindow& w) {
  w.done = true;
  w.window->Close();
  if (w.changed) {
    int32_t answer =
        w.host->ShowRequester(w.app, "Corvane", w.Text(msg::kSaveQuestion),
                              w.Text(msg::kSaveButtons), w.window->ParentWindow(), REQ_QUESTION);
    // Only answer 1 saves; any other answer falls through to the discard below.
    if (answer == 1) {
      SaveSettings(w);
      return;
    }
  } else {
    return;
  }
  // Discarded: the directory switch made while editing is taken back.
  w.result = 0;
  // DirectoryEdited switches the host to the typed directory but leaves hp_Directory alone, so the
  // stored value is still the one to go back to.
  if (!(w.project->hp_Flags & PRJF_KEEPSCRIPT)) {
    w.host->SetProjectDirectory(w.app, w.project, w.project->hp_Directory.c_str());
  }
}

void HandleInput(SettingsWindow& w, uint32_t input, uint16_t code) {
  switch (input & WMHI_CLASSMASK) {
    case WMHI_CLOSEWINDOW:
      CloseAsked(w);
      return;
    case WMHI_MENUPICK:
      if (code == 0) ShowHelp(w);
      return;
    case WMHI_RAWKEY:
      if (code == RAWKEY_HELP) ShowHelp(w);
      if (code == RAWKEY_ENTER) Confirm(w);
      return;
    case WMHI_VANILLAKEY:
      if (code == KEY_RETURN) Confirm(w);
      if (code == KEY_ESCAPE) CloseAsked(w);
      // Tab leads to the name field only when the General page is in front. The reduced window is
      // ruled out because its tab 0 is a different page.
      if (code == KEY_TAB && w.name && !w.reduced && w.tabs->Number() == 0) {
        w.window->ActivateGadget(w.name);
      }
      return;
    case WMHI_GADGETUP: {
      uint32_t id = input & WMHI_GADGETMASK;
      if (id == GID_OK) {
        Confirm(w);
      } else if (id >= GID_TARGETLIST && id <= GID_TARGET_DOWN) {
        HandleTargetGadget(w, id);
      } else {
        HandleSettingsGadget(w, id, code);
      }
      return;
    }
    default:
      return;
  }
}

void RunEventLoop(SettingsWindow& w) {
  while (!w.done) {
    if (!w.window->WaitInput()) {
      // No input can come any more: as the close gadget.
      CloseAsked(w);
      break;
    }
    uint16_t code = 0;
    uint32_t input;
    // The done test comes first because Confirm and CloseAsked close the window from inside
    // HandleInput, and no more input may be fetched from it then.
    while (!w.done && (input = w.window->HandleInput(&code)) != WMHI_LASTMSG) {
      HandleInput(w, input, code);
    }
    if (w.done) break;
    // Runs once per batch of input, after the handlers have had their chance to set changed. OK
    // and the window's change mark thus follow the same flag.
    w.ok->SetDisabled(!w.changed);
    w.window->SetChanged(w.changed);
  }
}

}  // namespace

// Does nothing after a full save, since SaveTargets has emptied the list by then. After a discard
// or a save from the reduced window it frees the copies.
void FreeTargetCopies(SettingsWindow& w) {
  for (ListNode& node : w.targets) {
    FreeTarget(w.self, reinterpret_cast<BuildTarget*>(node.ln_UserData));
  }
  w.targets.clear();
}

namespace {

// One Makefile content editor without the settings window, as its
// "Configure" button opens it.
uint16_t OpenContentEditor(PluginInterface* self, HostApp* app, HostProject* project,
                           int32_t page) {
  // Anything that is not Rules or Includes means Variables here; the caller has already limited
  // page to 16 through 18.
  uint32_t changed = page == kContentEditorRules      ? EditCustomRules(self, app, project)
                     : page == kContentEditorIncludes ? EditCustomIncludes(self, app, project)
                                                      : EditCustomVariables(self, app, project);
  if (changed) project->hp_Flags |= PRJF_MAKESTALE;
  return changed ? 1 : 0;
}

}  // namespace

uint16_t OpenProjectSettings(PluginInterface* self, HostApp* app, HostProject* project,
                             PluginData* settings, int32_t page) {
  if (!self || !app || !project || !settings) return 0;
  if (page >= kContentEditorRules && page <= kContentEditorVariables) {
    return OpenContentEditor(self, app, project, page);
  }
  SettingsWindow w;
  w.self = self;
  w.base = BaseOf(self);
  w.host = w.base->lb_IHost;
  w.app = app;
  w.project = project;
  w.settings = settings;
  w.page = page;
  w.reduced = page == kSettingsReduced;
  w.gui = GetGuiClasses(w.base);
  w.lextraHint.lh_Entry = LextraHint;
  // LextraHint casts this pointer back to the window. As w is a local, the gadgets that use the
  // hook must be gone before this function returns, which DisposeWindow sees to.
  w.lextraHint.lh_Data = &w;
  if (!w.gui.complete() || !MakeTargetCopies(w)) return 0;

  Gadget* root = BuildSettingsPages(w);
  WindowSpec spec;
  spec.title = w.Text(msg::kSettingsTitle);
  spec.id = "Vendral_Settings";
  spec.screen = app->ha_ScreenName;
  spec.root = root;
  AddHelpMenu(w.base, spec);
  w.window = root ? w.gui.window->NewWindow(spec) : nullptr;
  if (!w.window) {
    // With no window made, the gadget tree has no owner and is disposed of by itself. On the
    // normal path only the window is disposed of.
    if (root) w.gui.layout->DisposeObject(root);
    FreeTargetCopies(w);
    return 0;
  }
  if (w.name && strcasecmp(project->hp_Name.c_str(), w.Text(msg::kUntitled)) == 0) {
    w.name->SetMarkAll(true);
  }
  SetCompilerDefaults(w, project, settings->pd_CompilerType);
  ShowLextras(w);
  // Comes after the fields are filled, because the rules read the gadgets' current values.
  ApplyEnablingRules(w);
  if (page == kSettingsTargets) w.tabs->SetNumber(3);
  if (page == kSettingsHelp) w.tabs->SetNumber(5);

  if (w.window->Open()) {
    if (page == kSettingsGeneral && w.name) w.window->ActivateGadget(w.name);
    w.host->LockGUI(app);
    // Declared inside this block so that the registration ends before FreeTargetCopies releases
    // the rows.
    TargetsInEdit copies(self, &w.targets);
    RunEventLoop(w);
    w.host->UnlockGUI(app);
  }

  // After closing, saved or not: the build menu follows the new settings.
  // Removing it forgets the strip, so it is taken first.
  if (Menu* strip = w.base->lb_MenuStrip) {
    self->RemoveBuildMenu(self, app, strip);
    self->SetUpBuildMenu(self, app, strip);
  }
  w.gui.window->DisposeWindow(w.window);
  FreeTargetCopies(w);
  return static_cast<uint16_t>(w.result);
}

}  // namespace vendral
