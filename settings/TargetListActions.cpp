// The settings window's target list: new, edit, delete and move, all on the
// copies; the project's targets change only when the settings are saved.
#include "settings/SettingsWindow.h"
#include "targets/target_files.h"
#include "targets/targets.h"

namespace vendral {

namespace {

// Last argument of EditTargets for a target that is not in the list yet; EditTarget passes 0 for
// one that is.
constexpr int32_t kNewTarget = 1;

// Counts the chosen number down along the list. With number 1, the first node takes it to 0 and
// the second is returned. A negative number means no choice; that and a number past the end give
// null.
ListNode* ChosenRow(SettingsWindow& w) {
  int32_t index = w.targetList->Number();
  if (index < 0) return nullptr;
  for (ListNode& node : w.targets) {
    if (index-- == 0) return &node;
  }
  return nullptr;
}

BuildTarget* TargetOf(const ListNode* row) {
  return row ? reinterpret_cast<BuildTarget*>(row->ln_UserData) : nullptr;
}

// Without a row all four buttons are disabled. UpdateMoveButtons runs last because it sets the two
// move buttons by the row's place in the list.
void ShowChosen(SettingsWindow& w, ListNode* row) {
  bool none = row == nullptr;
  w.targetEdit->SetDisabled(none);
  w.targetDelete->SetDisabled(none);
  w.targetUp->SetDisabled(none);
  w.targetDown->SetDisabled(none);
  w.host->UpdateMoveButtons(w.window, w.targetUp, w.targetDown, &w.targets, row);
}

// The new name is made against the window's copies, so it also avoids targets not saved yet. Until
// the editor accepts, the target belongs to this function, which frees it on refusal; afterwards
// the row's user value holds it.
void NewTarget(SettingsWindow& w) {
  std::list<BuildTarget*> copies;
  for (ListNode& node : w.targets) copies.push_back(TargetOf(&node));
  std::string name = MakeNewTargetName(w.project, copies);
  BuildTarget* target = AllocTarget(w.self, name.c_str());
  if (!target) return;
  WindowBusy busy(w);
  // The compiler field comes first, so a compiler typed but not yet saved already becomes the
  // linker. The project's value serves when that page was not built.
  std::string linker = w.compiler ? w.compiler->Text() : w.project->hp_Compiler;
  TagItem tags[] = {{TA_Flags, BTF_AUTOBUILD},
                    {TA_Linker, reinterpret_cast<uintptr_t>(linker.c_str())},
                    {TAG_DONE, 0}};
  SetTargetAttrs(w.self, target, tags);
  if (!w.self->EditTargets(w.self, w.app, w.project, target, kNewTarget)) {
    FreeTarget(w.self, target);
    return;
  }
  MarkChange(w);
  // The gadget lets go of the list while it is altered and gets it back afterwards; EditTarget and
  // DeleteTarget do the same.
  w.targetList->SetList(nullptr);
  ListNode node;
  node.ln_Columns = {target->bt_Name};
  node.ln_UserData = reinterpret_cast<uintptr_t>(target);
  w.targets.push_back(std::move(node));
  w.targetList->SetList(&w.targets);
  ShowChosen(w, nullptr);
}

void EditTarget(SettingsWindow& w, ListNode* row) {
  BuildTarget* target = TargetOf(row);
  if (!target) return;
  WindowBusy busy(w);
  uintptr_t linker = 0;
  TagItem query[] = {{TA_Linker, reinterpret_cast<uintptr_t>(&linker)}, {TAG_DONE, 0}};
  GetTargetAttrs(w.self, target, query);
  const char* current = reinterpret_cast<const char*>(linker);
  if (!current || !*current) {
    std::string compiler = w.compiler ? w.compiler->Text() : w.project->hp_Compiler;
    TagItem tags[] = {{TA_Linker, reinterpret_cast<uintptr_t>(compiler.c_str())}, {TAG_DONE, 0}};
    SetTargetAttrs(w.self, target, tags);
  }
  if (w.self->EditTargets(w.self, w.app, w.project, target, 0)) MarkChange(w);
  if (w.changed) {
    // The choice is noted before the list is detached and set again afterwards, so the edited row
    // stays chosen.
    int32_t index = w.targetList->Number();
    uintptr_t name = 0;
    TagItem nameQuery[] = {{TA_Name, reinterpret_cast<uintptr_t>(&name)}, {TAG_DONE, 0}};
    GetTargetAttrs(w.self, target, nameQuery);
    w.targetList->SetList(nullptr);
    row->ln_Columns = {name ? reinterpret_cast<const char*>(name) : ""};
    w.targetList->SetList(&w.targets);
    w.targetList->SetNumber(index);
  }
}

// The target is freed first, because its pointer is reachable only through the row. After
// remove_if the row is gone and must not be used.
void DeleteTarget(SettingsWindow& w, ListNode* row) {
  FreeTarget(w.self, TargetOf(row));
  w.targetList->SetList(nullptr);
  w.targets.remove_if([&](const ListNode& node) { return &node == row; });
  w.targetList->SetList(&w.targets);
  ShowChosen(w, nullptr);
  MarkChange(w);
}

}  // namespace

void HandleTargetGadget(SettingsWindow& w, uint32_t id) {
  ListNode* row = ChosenRow(w);
  switch (id) {
    case GID_TARGETLIST:
      ShowChosen(w, row);
      if (row && w.targetList->RelEvent() == LBRE_DOUBLECLICK) EditTarget(w, row);
      break;
    case GID_TARGET_NEW:
      NewTarget(w);
      break;
    case GID_TARGET_EDIT:
      if (row) EditTarget(w, row);
      break;
    case GID_TARGET_DELETE:
      if (row) DeleteTarget(w, row);
      break;
    case GID_TARGET_UP:
    case GID_TARGET_DOWN:
      if (!row) break;
      // The direction is 1 for up and 2 for down.
      w.host->MoveListNode(w.targetList, w.targetUp, w.targetDown, w.window, &w.targets, row,
                           id == GID_TARGET_UP ? 1 : 2);
      MarkChange(w);
      break;
    default:
      break;
  }
}

}  // namespace vendral
