// The variable editor: one row of the variables window, its name, contents
// and whether it is enabled.
#include "frame/gui_kit.h"
#include "frame/library.h"
#include "settings/MakefileEditorTexts.h"
#include "settings/MakefileEditors.h"

namespace vendral {

namespace {

enum : uint32_t { GID_NAME = 1, GID_CONTENTS, GID_ENABLED, GID_OK };

constexpr const char* kAnchor = "projectinfo.html#makefile_variables";

struct VariableEditor {
  LibraryBase* base;
  HostServices* host;
  HostApp* app;
  ListNode* row;
  GuiWindow* window = nullptr;
  Gadget* name = nullptr;
  Gadget* contents = nullptr;
  Gadget* enabled = nullptr;
  bool changed = false;
  bool done = false;
  bool kept = false;

  const char* Text(CatString string) const { return GetString(base, string); }
};

void Handle(VariableEditor& e, uint32_t input, uint16_t code) {
  switch (input & WMHI_CLASSMASK) {
    case WMHI_CLOSEWINDOW:
      e.done = true;
      return;
    case WMHI_MENUPICK:
      if (code == 0) e.host->ShowHelpPage(e.app, kAnchor);
      return;
    case WMHI_VANILLAKEY:
      if (code == KEY_RETURN) e.done = e.kept = true;
      if (code == KEY_ESCAPE) e.done = true;
      return;
    case WMHI_RAWKEY:
      if (code == RAWKEY_ENTER) e.done = e.kept = true;
      if (code == RAWKEY_HELP) e.host->ShowHelpPage(e.app, kAnchor);
      return;
    case WMHI_GADGETUP:
      break;
    default:
      return;
  }
  switch (input & WMHI_GADGETMASK) {
    case GID_NAME:
      if (e.name->Text() != e.row->Text(0)) e.changed = true;
      break;
    case GID_CONTENTS:
      if (e.contents->Text() != e.row->Text(1)) e.changed = true;
      break;
    case GID_ENABLED:
      e.changed = true;
      break;
    case GID_OK:
      e.done = e.kept = true;
      break;
    default:
      break;
  }
}

Gadget* Build(VariableEditor& e, const GuiClasses& gui) {
  Gadget* root = NewGroup(gui, true);
  e.name = NewString(gui, GID_NAME, e.Text(msg::kVariableName), e.row->Text(0),
                     e.Text(msg::kVariableNameHint));
  e.contents = NewString(gui, GID_CONTENTS, e.Text(msg::kVariableContents), e.row->Text(1),
                         e.Text(msg::kVariableContentsHint));
  e.enabled = NewCheckBox(gui, GID_ENABLED, e.Text(msg::kVariableEnabled), e.row->ln_UserData != 0,
                          e.Text(msg::kVariableEnabledHint));
  Gadget* bottom = NewGroup(gui, false);
  bool ok = Add(root, e.name) && Add(root, e.contents) && Add(root, e.enabled) &&
            Add(root, NewSpace(gui)) && Add(bottom, NewSpace(gui)) &&
            Add(bottom, NewButton(gui, GID_OK, e.Text(msg::kOkButton), "")) &&
            Add(bottom, NewSpace(gui)) && Add(root, bottom);
  if (!ok && root) gui.layout->DisposeObject(root);
  return ok ? root : nullptr;
}

}  // namespace

uint32_t EditCustomVariable(LibraryBase* base, HostApp* app, ListNode* row, bool isNew) {
  if (!base || !app || !row) return 0;
  GuiClasses gui = GetGuiClasses(base);
  if (!gui.complete()) return 0;
  VariableEditor e{base, base->lb_IHost, app, row};
  Gadget* root = Build(e, gui);
  if (!root) return 0;
  WindowSpec spec;
  spec.title = e.Text(msg::kVariableTitle);
  spec.id = "Vendral_Edit_Custom_Variable";
  spec.screen = app->ha_ScreenName;
  spec.root = root;
  spec.innerWidth = 400;
  spec.innerHeight = 250;
  AddHelpMenu(base, spec);
  e.window = gui.window->NewWindow(spec);
  if (!e.window) {
    gui.layout->DisposeObject(root);
    return 0;
  }
  // A new variable is named first; the field takes input once it is shown.
  if (isNew && e.window->Open()) e.window->ActivateGadget(e.name);
  RunModal(
      e.window, e.done, [&](uint32_t input, uint16_t code) { Handle(e, input, code); }, &e.changed);
  bool changed = e.kept && e.changed;
  if (changed) {
    row->ln_Columns = {e.name->Text(), e.contents->Text()};
    row->ln_UserData = e.enabled->Number() != 0 ? 1 : 0;
  }
  gui.window->DisposeWindow(e.window);
  return changed ? 1 : 0;
}

}  // namespace vendral
