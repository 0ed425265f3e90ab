/*
 * Shows a modal window in which the user adds, removes and reorders the directories of a list.
 * EditPathList checks its arguments, builds the gadgets, opens the window and hands its input to
 * Handle until done is set. Handle and its two helpers share one PathEditor, work straight on the
 * caller's list and keep the remembered row, the buttons and the changed flag in step. Because the
 * list is not copied, leaving the window keeps the edits, and the result only tells whether
 * changed was set.
 */
#include "settings/EditPathList.h"

#include "frame/gui_kit.h"
#include "frame/library.h"
#include "settings/SettingsTexts.h"

namespace vendral {

namespace {

// The ids start at 1 and come back in the WMHI_GADGETMASK bits of a gadget event, where Handle
// switches on them.
enum : uint32_t { GID_LIST = 1, GID_ADD, GID_REMOVE, GID_UP, GID_DOWN, GID_OK };

struct PathEditor {
  LibraryBase* base;
  HostServices* host;
  HostApp* app;
  NodeList* list;
  GuiWindow* window = nullptr;
  Gadget* listGadget = nullptr;
  Gadget* remove = nullptr;
  Gadget* up = nullptr;
  Gadget* down = nullptr;
  // Points into list, so it has to be cleared or set anew whenever its node goes; null means that
  // no row is chosen.
  ListNode* row = nullptr;  // the remembered row
  // Set once and not taken back: moving a row up and down again still counts as a change.
  bool changed = false;
  bool done = false;

  const char* Text(CatString string) const { return GetString(base, string); }
};

void AddPath(PathEditor& e) {
  e.host->SetWindowBusy(e.app, e.window, 1);
  FileRequestResult* chosen = e.host->FileRequest(
      e.app->ha_ScreenName.c_str(), e.Text(msg::kSelectPathToAdd), 1, nullptr, nullptr, nullptr, 0);
  if (chosen) {
    // The gadget lets go of the list while a node is added and gets it again afterwards, so that
    // it does not show a list that changes under it.
    e.listGadget->SetList(nullptr);
    ListNode node;
    node.ln_Columns = {chosen->fr_Drawer};
    e.list->push_back(std::move(node));
    e.row = &e.list->back();
    e.listGadget->SetList(e.list);
    e.listGadget->SetNumber(IndexOf(e.list, e.row));
    e.remove->SetDisabled(false);
    e.host->UpdateMoveButtons(e.window, e.up, e.down, e.list, e.row);
    e.host->FreeFileRequest(chosen);
    e.changed = true;
  }
  e.host->SetWindowBusy(e.app, e.window, 0);
}

void RemovePath(PathEditor& e) {
  if (!e.row) return;
  RemoveRow(e.listGadget, e.list, e.row);
  // The node is gone after RemoveRow, so the pointer is dropped before the buttons are set for
  // having no row.
  e.row = nullptr;
  e.remove->SetDisabled(true);
  e.host->UpdateMoveButtons(e.window, e.up, e.down, e.list, nullptr);
  e.changed = true;
}

void Handle(PathEditor& e, uint32_t input, uint16_t code) {
  switch (input & WMHI_CLASSMASK) {
    case WMHI_CLOSEWINDOW:
      e.done = true;
      return;
    case WMHI_MENUPICK:
      if (code == 0) e.host->ShowHelpPage(e.app, "projectinfo.html#compiler_paths");
      return;
    case WMHI_VANILLAKEY:
      if (code == KEY_RETURN || code == KEY_ESCAPE) e.done = true;
      return;
    case WMHI_RAWKEY:
      if (code == RAWKEY_ENTER) e.done = true;
      if (code == RAWKEY_HELP) e.host->ShowHelpPage(e.app, "projectinfo.html#compiler_paths");
      return;
    case WMHI_GADGETUP:
      break;
    default:
      return;
  }
  switch (input & WMHI_GADGETMASK) {
    case GID_LIST:
      e.row = RowAt(e.list, e.listGadget->Number());
      e.remove->SetDisabled(e.row == nullptr);
      e.host->UpdateMoveButtons(e.window, e.up, e.down, e.list, e.row);
      break;
    case GID_ADD:
      AddPath(e);
      break;
    case GID_REMOVE:
      RemovePath(e);
      break;
    case GID_UP:
    case GID_DOWN:
      if (!e.row) break;
      // The last argument is the direction, 1 for up and 2 for down, as both buttons share this
      // branch.
      e.host->MoveListNode(e.listGadget, e.up, e.down, e.window, e.list, e.row,
                           (input & WMHI_GADGETMASK) == GID_UP ? 1 : 2);
      e.changed = true;
      break;
    case GID_OK:
      e.done = true;
      break;
    default:
      break;
  }
}

Gadget* Build(PathEditor& e, const GuiClasses& gui, const char* label) {
  Gadget* root = NewGroup(gui, true);
  Gadget* group = NewGroup(gui, false, label);
  Gadget* buttons = NewGroup(gui, true);
  e.listGadget = NewListBrowser(gui, GID_LIST, "", e.list, e.Text(msg::kPathsListHint),
                                e.Text(msg::kNamePathList));
  e.remove =
      NewButton(gui, GID_REMOVE, e.Text(msg::kPathsRemove), e.Text(msg::kPathsRemoveHint), true);
  e.up = NewGlyphButton(gui, GID_UP, ButtonGlyph::UpArrow, e.Text(msg::kNameUp),
                        e.Text(msg::kPathsUpHint), true);
  e.down = NewGlyphButton(gui, GID_DOWN, ButtonGlyph::DownArrow, e.Text(msg::kNameDown),
                          e.Text(msg::kPathsDownHint), true);
  Gadget* bottom = NewGroup(gui, false);
  bool ok =
      Add(buttons, NewButton(gui, GID_ADD, e.Text(msg::kPathsAdd), e.Text(msg::kPathsAddHint))) &&
      Add(buttons, e.remove) && Add(buttons, e.up) && Add(buttons, e.down) &&
      Add(buttons, NewSpace(gui)) && Add(group, e.listGadget) && Add(group, buttons) &&
      Add(root, group) && Add(bottom, NewSpace(gui)) &&
      Add(bottom, NewButton(gui, GID_OK, GetString(e.base, msg::kOkButton), "")) &&
      Add(root, bottom);
  return ok ? root : nullptr;
}

}  // namespace

int32_t EditPathList(LibraryBase* base, HostApp* app, NodeList* list, const char* title,
                     const char* label) {
  if (!base || !app || !list) return 0;
  GuiClasses gui = GetGuiClasses(base);
  if (!gui.complete()) return 0;
  PathEditor e{base, base->lb_IHost, app, list};
  Gadget* root = Build(e, gui, label ? label : "");
  if (!root) return 0;
  WindowSpec spec;
  spec.title = title ? title : "";
  spec.id = "Vendral_Compiler_Paths";
  spec.screen = app->ha_ScreenName;
  spec.root = root;
  AddHelpMenu(base, spec);
  e.window = gui.window->NewWindow(spec);
  if (!e.window) {
    // Without a window the gadget tree still belongs to this function and is disposed of here;
    // once the window exists, only the window is disposed of.
    gui.layout->DisposeObject(root);
    return 0;
  }
  RunModal(
      e.window, e.done, [&](uint32_t input, uint16_t code) { Handle(e, input, code); }, &e.changed);
  gui.window->DisposeWindow(e.window);
  return e.changed ? 1 : 0;
}

}  // namespace vendral
