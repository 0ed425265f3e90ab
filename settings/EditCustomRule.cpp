// The rule editor: one custom rule's target, phony switch, dependencies,
// commands and when it runs. The lists change in place; there is no cancel.
#include "frame/globals.h"
#include "frame/gui_kit.h"
#include "frame/library.h"
#include "settings/MakefileEditorTexts.h"
#include "settings/MakefileEditors.h"
#include "settings/SettingsTexts.h"

namespace vendral {

namespace {

enum : uint32_t {
  GID_NAME = 1,
  GID_FILE,
  GID_PHONY,
  GID_WHEN,
  GID_OK,
  GID_LISTS,  // then per list: the list, new, add, edit, delete, up, down
};
constexpr uint32_t kListIds = 7;
enum : uint32_t { L_LIST, L_NEW, L_ADD, L_EDIT, L_DELETE, L_UP, L_DOWN };

struct RuleList {
  NodeList* entries = nullptr;
  CatString question;
  Gadget* list = nullptr;
  Gadget* edit = nullptr;
  Gadget* remove = nullptr;
  Gadget* up = nullptr;
  Gadget* down = nullptr;
};

struct RuleEditor {
  LibraryBase* base;
  HostServices* host;
  HostApp* app;
  CustomRule* rule;
  GuiWindow* window = nullptr;
  Gadget* name = nullptr;
  Gadget* file = nullptr;
  Gadget* phony = nullptr;
  Gadget* when = nullptr;
  RuleList lists[2] = {};  // dependencies, commands
  bool changed = false;
  bool done = false;

  const char* Text(CatString string) const { return GetString(base, string); }
};

void ShowChosen(RuleEditor& e, RuleList& l) {
  const ListNode* row = RowAt(l.entries, l.list->Number());
  l.edit->SetDisabled(row == nullptr);
  l.remove->SetDisabled(row == nullptr);
  e.host->UpdateMoveButtons(e.window, l.up, l.down, l.entries, row);
}

void AppendEntry(RuleList& l, const std::string& text) {
  l.list->SetList(nullptr);
  ListNode node;
  node.ln_Columns = {text};
  l.entries->push_back(std::move(node));
  l.list->SetList(l.entries);
}

// "New" and "Edit...": a text asked for in a requester.
void AskEntry(RuleEditor& e, RuleList& l, ListNode* row) {
  std::string text = row ? row->Text() : "";
  if (e.host->StringRequest(e.app, e.Text(msg::kRuleTitle), e.Text(l.question),
                            e.Text(msg::kStringButtons), e.window->ParentWindow(), text,
                            kTextBufferSize) != 1) {
    return;
  }
  if (!row) {
    AppendEntry(l, text);
    e.changed = true;
  } else if (text != row->Text()) {
    int32_t index = l.list->Number();
    l.list->SetList(nullptr);
    row->ln_Columns = {text};
    l.list->SetList(l.entries);
    l.list->SetNumber(index);
    e.changed = true;
  }
  ShowChosen(e, l);
}

void AddDependencies(RuleEditor& e, RuleList& l) {
  e.host->SetWindowBusy(e.app, e.window, 1);
  FileRequestResult* chosen =
      e.host->FileRequest(e.app->ha_ScreenName.c_str(), e.Text(msg::kSelectDependencies), 0,
                          nullptr, nullptr, nullptr, 1);
  if (chosen) {
    for (const std::string& file : chosen->fr_Files) {
      AppendEntry(l, JoinedPath(chosen->fr_Drawer, file));
      e.changed = true;
    }
    e.host->FreeFileRequest(chosen);
    ShowChosen(e, l);
  }
  e.host->SetWindowBusy(e.app, e.window, 0);
}

void ChooseTarget(RuleEditor& e) {
  e.host->SetWindowBusy(e.app, e.window, 1);
  FileRequestResult* chosen =
      e.host->FileRequest(e.app->ha_ScreenName.c_str(), e.Text(msg::kSelectRuleTarget), 0, nullptr,
                          nullptr, nullptr, 0);
  if (chosen) {
    std::string path = JoinedPath(chosen->fr_Drawer, chosen->fr_File);
    e.host->FreeFileRequest(chosen);
    if (path != e.name->Text()) e.changed = true;
    e.name->SetText(path);
  }
  e.host->SetWindowBusy(e.app, e.window, 0);
}

void HandleList(RuleEditor& e, RuleList& l, uint32_t part) {
  ListNode* row = RowAt(l.entries, l.list->Number());
  switch (part) {
    case L_LIST:
      ShowChosen(e, l);
      if (row && l.list->RelEvent() == LBRE_DOUBLECLICK) AskEntry(e, l, row);
      break;
    case L_NEW:
      AskEntry(e, l, nullptr);
      break;
    case L_ADD:
      AddDependencies(e, l);
      break;
    case L_EDIT:
      if (row) AskEntry(e, l, row);
      break;
    case L_DELETE:
      if (!row) break;
      RemoveRow(l.list, l.entries, row);
      e.changed = true;
      ShowChosen(e, l);
      break;
    case L_UP:
    case L_DOWN:
      if (!row) break;
      e.host->MoveListNode(l.list, l.up, l.down, e.window, l.entries, row, part == L_UP ? 1 : 2);
      e.host->UpdateMoveButtons(e.window, l.up, l.down, l.entries, row);
      e.changed = true;
      break;
    default:
      break;
  }
}

void Handle(RuleEditor& e, uint32_t input, uint16_t code) {
  switch (input & WMHI_CLASSMASK) {
    case WMHI_MENUPICK:
      if (code == 0) e.host->ShowHelpPage(e.app, "projectinfo.html#makefile_rules");
      return;
    case WMHI_VANILLAKEY:
      if (code == KEY_RETURN) e.done = true;
      return;
    case WMHI_RAWKEY:
      if (code == RAWKEY_ENTER) e.done = true;
      return;
    case WMHI_GADGETUP:
      break;
    default:
      return;
  }
  uint32_t id = input & WMHI_GADGETMASK;
  switch (id) {
    case GID_NAME:
      if (e.name->Text() != e.rule->cr_Name) e.changed = true;
      return;
    case GID_FILE:
      ChooseTarget(e);
      return;
    case GID_PHONY:
      e.file->SetDisabled(code != 0);
      e.changed = true;
      return;
    case GID_WHEN:
      e.changed = true;
      return;
    case GID_OK:
      e.done = true;
      return;
    default:
      break;
  }
  if (id >= GID_LISTS && id < GID_LISTS + 2 * kListIds) {
    uint32_t index = (id - GID_LISTS) / kListIds;
    HandleList(e, e.lists[index], (id - GID_LISTS) % kListIds);
  }
}

struct ListNames {
  CatString frame, hint, list, newName, editName, deleteName, up, down;
};

Gadget* BuildList(RuleEditor& e, const GuiClasses& gui, int index, const ListNames& n) {
  RuleList& l = e.lists[index];
  const uint32_t first = GID_LISTS + index * kListIds;
  Gadget* group = NewGroup(gui, false, e.Text(n.frame));
  Gadget* buttons = NewGroup(gui, true);
  l.list = NewColumnList(gui, first + L_LIST, e.Text(n.list), l.entries, 1, e.Text(n.hint));
  Gadget* create = NewNamedButton(gui, first + L_NEW, e.Text(msg::kRuleListNew), e.Text(n.newName),
                                  e.Text(msg::kRulesNewHint), false);
  l.edit = NewNamedButton(gui, first + L_EDIT, e.Text(msg::kRuleListEdit), e.Text(n.editName),
                          e.Text(msg::kRulesEditHint), true);
  l.remove = NewNamedButton(gui, first + L_DELETE, e.Text(msg::kRuleListDelete),
                            e.Text(n.deleteName), e.Text(msg::kRulesDeleteHint), true);
  l.up = NewGlyphButton(gui, first + L_UP, ButtonGlyph::UpArrow, e.Text(n.up),
                        e.Text(msg::kRulesUpHint), true);
  l.down = NewGlyphButton(gui, first + L_DOWN, ButtonGlyph::DownArrow, e.Text(n.down),
                          e.Text(msg::kRulesDownHint), true);
  bool ok = Add(buttons, create);
  if (ok && index == 0) {
    ok = Add(buttons,
             NewButton(gui, first + L_ADD, e.Text(msg::kRuleListAdd), e.Text(msg::kRuleAddHint)));
  }
  ok = ok && Add(buttons, l.edit) && Add(buttons, l.remove) && Add(buttons, l.up) &&
       Add(buttons, l.down) && Add(group, l.list) && Add(group, buttons);
  return ok ? group : nullptr;
}

Gadget* Build(RuleEditor& e, const GuiClasses& gui) {
  Gadget* root = NewGroup(gui, true);
  Gadget* nameRow = NewGroup(gui, false);
  e.name =
      NewString(gui, GID_NAME, e.Text(msg::kRuleName), e.rule->cr_Name, e.Text(msg::kRuleNameHint));
  e.file = NewGlyphButton(gui, GID_FILE, ButtonGlyph::File, e.Text(msg::kNameChooseRuleTarget),
                          e.Text(msg::kRuleFileHint), e.rule->cr_Phony != 0);
  e.phony = NewCheckBox(gui, GID_PHONY, e.Text(msg::kRulePhony), e.rule->cr_Phony != 0,
                        e.Text(msg::kRulePhonyHint));
  std::vector<std::string> when = {e.Text(msg::kRuleBefore), e.Text(msg::kRuleAfter),
                                   e.Text(msg::kRuleManual)};
  int32_t chosen =
      e.rule->cr_When >= CRW_BEFORE && e.rule->cr_When <= CRW_MANUAL ? e.rule->cr_When : CRW_MANUAL;
  e.when =
      NewChooser(gui, GID_WHEN, e.Text(msg::kRuleWhen), when, chosen, e.Text(msg::kRuleWhenHint));
  Gadget* bottom = NewGroup(gui, false);
  bool ok =
      Add(nameRow, e.name) && Add(nameRow, e.file) && Add(root, nameRow) && Add(root, e.phony) &&
      Add(root,
          BuildList(e, gui, 0,
                    {msg::kRuleDependencies, msg::kRuleDependenciesHint, msg::kNameDependencyList,
                     msg::kNameDependencyNew, msg::kNameDependencyEdit, msg::kNameDependencyDelete,
                     msg::kNameDependenciesUp, msg::kNameDependenciesDown})) &&
      Add(root, BuildList(e, gui, 1,
                          {msg::kRuleCommands, msg::kRuleCommandsHint, msg::kNameCommandList,
                           msg::kNameCommandNew, msg::kNameCommandEdit, msg::kNameCommandDelete,
                           msg::kNameCommandsUp, msg::kNameCommandsDown})) &&
      Add(root, e.when) && Add(bottom, NewSpace(gui)) &&
      Add(bottom, NewButton(gui, GID_OK, e.Text(msg::kOkButton), "")) &&
      Add(bottom, NewSpace(gui)) && Add(root, bottom);
  if (!ok && root) gui.layout->DisposeObject(root);
  return ok ? root : nullptr;
}

}  // namespace

uint32_t EditCustomRule(PluginInterface* self, HostApp* app, CustomRule* rule) {
  if (!self || !app || !rule) return 0;
  LibraryBase* base = BaseOf(self);
  GuiClasses gui = GetGuiClasses(base);
  if (!gui.complete()) return 0;
  RuleEditor e{base, base->lb_IHost, app, rule};
  e.lists[0].entries = &rule->cr_Dependencies;
  e.lists[0].question = msg::kRuleDependencyQuestion;
  e.lists[1].entries = &rule->cr_Commands;
  e.lists[1].question = msg::kRuleCommandQuestion;
  Gadget* root = Build(e, gui);
  if (!root) return 0;
  WindowSpec spec;
  spec.title = e.Text(msg::kRuleTitle);
  spec.id = "Vendral_Edit_Rule";
  spec.screen = app->ha_ScreenName;
  spec.root = root;
  spec.innerWidth = 300;
  spec.closeGadget = false;
  AddHelpMenu(base, spec);
  e.window = gui.window->NewWindow(spec);
  if (!e.window) {
    gui.layout->DisposeObject(root);
    return 0;
  }
  bool ran = RunModal(
      e.window, e.done, [&](uint32_t input, uint16_t code) { Handle(e, input, code); }, &e.changed);
  if (ran) {
    // What the fields hold is taken when the editor ends.
    e.rule->cr_Name = e.name->Text();
    e.rule->cr_When = e.when->Number();
    e.rule->cr_Phony = e.phony->Number() != 0 ? 1 : 0;
  }
  gui.window->DisposeWindow(e.window);
  return e.changed ? 1 : 0;
}

}  // namespace vendral
