#include "settings/ContentListWindow.h"

#include "settings/MakefileEditorTexts.h"
#include "settings/SettingsTexts.h"

namespace vendral {

namespace {

enum : uint32_t { GID_LIST = 1, GID_NEW, GID_EDIT, GID_DELETE, GID_UP, GID_DOWN, GID_RUN, GID_OK };

ListNode* Chosen(ContentListWindow& w) {
  return RowAt(&w.rows, w.list->Number());
}

// The buttons that need a row follow the selection.
void ShowChosen(ContentListWindow& w, const ListNode* row) {
  bool none = row == nullptr;
  w.edit->SetDisabled(none);
  w.remove->SetDisabled(none);
  if (w.run) w.run->SetDisabled(none);
  w.host->UpdateMoveButtons(w.window, w.up, w.down, &w.rows, row);
}

void NewRow(ContentListWindow& w, const ContentListKind& kind) {
  w.list->SetList(nullptr);
  bool added = kind.newRow(w);
  w.list->SetList(&w.rows);
  if (added) w.changed = true;
  ShowChosen(w, nullptr);
}

void EditRow(ContentListWindow& w, const ContentListKind& kind, ListNode* row) {
  if (!row) return;
  int32_t index = w.list->Number();
  w.list->SetList(nullptr);
  if (kind.editRow(w, *row)) w.changed = true;
  w.list->SetList(&w.rows);
  w.list->SetNumber(index);
  ShowChosen(w, row);
}

void DeleteRow(ContentListWindow& w, const ContentListKind& kind, ListNode* row) {
  if (!row) return;
  if (kind.freeRow) kind.freeRow(*row);
  RemoveRow(w.list, &w.rows, row);
  w.changed = true;
  ShowChosen(w, nullptr);
}

// Close gadget or Esc: a changed list is only given up when the user agrees.
void Cancel(ContentListWindow& w, const ContentListKind& kind) {
  if (w.changed &&
      w.host->ShowRequester(w.app, "Corvane", w.Text(kind.discard), w.Text(msg::kDiscardButtons),
                            w.window->ParentWindow(), REQ_QUESTION) != 1) {
    return;
  }
  w.done = true;
}

void Handle(ContentListWindow& w, const ContentListKind& kind, uint32_t input, uint16_t code) {
  switch (input & WMHI_CLASSMASK) {
    case WMHI_CLOSEWINDOW:
      Cancel(w, kind);
      return;
    case WMHI_MENUPICK:
      if (code == 0) w.host->ShowHelpPage(w.app, kind.anchor);
      return;
    case WMHI_VANILLAKEY:
      if (code == KEY_RETURN) w.done = w.accepted = true;
      if (code == KEY_ESCAPE) Cancel(w, kind);
      if (code == KEY_TAB) w.window->ActivateGadget(w.list);
      return;
    case WMHI_RAWKEY:
      if (code == RAWKEY_ENTER) w.done = w.accepted = true;
      if (code == RAWKEY_HELP && kind.helpKey) w.host->ShowHelpPage(w.app, kind.anchor);
      return;
    case WMHI_GADGETUP:
      break;
    default:
      return;
  }
  ListNode* row = Chosen(w);
  switch (input & WMHI_GADGETMASK) {
    case GID_LIST:
      ShowChosen(w, row);
      if (row && w.list->RelEvent() == LBRE_DOUBLECLICK) EditRow(w, kind, row);
      break;
    case GID_NEW:
      NewRow(w, kind);
      break;
    case GID_EDIT:
      EditRow(w, kind, row);
      break;
    case GID_DELETE:
      DeleteRow(w, kind, row);
      break;
    case GID_UP:
    case GID_DOWN:
      if (!row) break;
      w.host->MoveListNode(w.list, w.up, w.down, w.window, &w.rows, row,
                           (input & WMHI_GADGETMASK) == GID_UP ? 1 : 2);
      w.host->UpdateMoveButtons(w.window, w.up, w.down, &w.rows, row);
      w.changed = true;
      break;
    case GID_RUN:
      if (row && kind.runRow) kind.runRow(w, *row);
      break;
    case GID_OK:
      w.done = w.accepted = true;
      break;
    default:
      break;
  }
}

Gadget* Build(ContentListWindow& w, const ContentListKind& kind, const GuiClasses& gui) {
  Gadget* root = NewGroup(gui, true);
  Gadget* group = NewGroup(gui, false, w.Text(kind.frame));
  Gadget* buttons = NewGroup(gui, true);
  w.list = NewColumnList(gui, GID_LIST, w.Text(msg::kNameContentList), &w.rows, kind.columns,
                         kind.listHint ? w.Text(*kind.listHint) : "");
  w.edit = NewButton(gui, GID_EDIT, w.Text(msg::kListEdit), w.Text(kind.editHint), true);
  w.remove = NewButton(gui, GID_DELETE, w.Text(msg::kListDelete), w.Text(kind.deleteHint), true);
  w.up = NewGlyphButton(gui, GID_UP, ButtonGlyph::UpArrow, w.Text(msg::kNameUp),
                        w.Text(kind.upHint), true);
  w.down = NewGlyphButton(gui, GID_DOWN, ButtonGlyph::DownArrow, w.Text(msg::kNameDown),
                          w.Text(kind.downHint), true);
  bool ok = Add(buttons, NewButton(gui, GID_NEW, w.Text(msg::kListNew), w.Text(kind.newHint))) &&
            Add(buttons, w.edit) && Add(buttons, w.remove) && Add(buttons, w.up) &&
            Add(buttons, w.down);
  if (ok && kind.run) {
    w.run = NewButton(gui, GID_RUN, w.Text(msg::kRulesRun), w.Text(msg::kRulesRunHint), true);
    ok = Add(buttons, NewSpace(gui)) && Add(buttons, w.run);
  }
  Gadget* bottom = NewGroup(gui, false);
  ok = ok && Add(group, w.list) && Add(group, buttons) && Add(root, group) &&
       Add(root, NewSpace(gui)) && Add(bottom, NewSpace(gui)) &&
       Add(bottom, NewButton(gui, GID_OK, w.Text(msg::kOkButton), "")) &&
       Add(bottom, NewSpace(gui)) && Add(root, bottom);
  if (!ok && root) gui.layout->DisposeObject(root);
  return ok ? root : nullptr;
}

void FreeRows(NodeList& rows, const ContentListKind& kind) {
  if (kind.freeRow) {
    for (ListNode& row : rows) kind.freeRow(row);
  }
  rows.clear();
}

}  // namespace

bool RunContentList(LibraryBase* base, HostApp* app, const ContentListKind& kind, NodeList& rows,
                    bool& changed) {
  changed = false;
  ContentListWindow w;
  w.base = base;
  w.host = base->lb_IHost;
  w.app = app;
  w.rows.swap(rows);
  GuiClasses gui = GetGuiClasses(base);
  Gadget* root = gui.complete() ? Build(w, kind, gui) : nullptr;
  if (!root) {
    FreeRows(w.rows, kind);
    return false;
  }
  WindowSpec spec;
  spec.title = w.Text(kind.title);
  spec.id = kind.id;
  spec.screen = app->ha_ScreenName;
  spec.root = root;
  spec.innerWidth = 400;
  spec.innerHeight = 250;
  AddHelpMenu(base, spec);
  w.window = gui.window->NewWindow(spec);
  if (!w.window) {
    gui.layout->DisposeObject(root);
    FreeRows(w.rows, kind);
    return false;
  }
  RunModal(
      w.window, w.done, [&](uint32_t input, uint16_t code) { Handle(w, kind, input, code); },
      &w.changed);
  gui.window->DisposeWindow(w.window);
  if (!w.accepted) {
    FreeRows(w.rows, kind);
    return false;
  }
  rows.swap(w.rows);
  changed = w.changed;
  return true;
}

}  // namespace vendral
