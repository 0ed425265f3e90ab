// The target editor: one target's name, linker, switches, options, and the
// objects and libraries it is linked from. Nothing changes before "O_K".
#include "targets/EditTargets.h"

#include <strings.h>

#include "frame/globals.h"
#include "frame/gui_kit.h"
#include "frame/library.h"
#include "targets/TargetEditorTexts.h"
#include "targets/target_files.h"
#include "targets/targets.h"

namespace vendral {

namespace {

enum : uint32_t {
  GID_NAME = 1,
  GID_LINKER,
  GID_LINKER_FILE,
  GID_SWITCHES,
  GID_AUTOBUILD,
  GID_STRIP,
  GID_OK,
  GID_LISTS,  // then per list: the list, add, remove, up, down
};
constexpr uint32_t kListIds = 5;
enum : uint32_t { L_LIST, L_ADD, L_REMOVE, L_UP, L_DOWN };
constexpr int32_t kSwitchesMax = 512;

struct PickList {
  NodeList available;
  NodeList chosen;
  Gadget* list = nullptr;
  Gadget* add = nullptr;
  Gadget* remove = nullptr;
  Gadget* up = nullptr;
  Gadget* down = nullptr;
};

struct TargetEditor {
  PluginInterface* self;
  LibraryBase* base;
  HostServices* host;
  HostApp* app;
  HostProject* project;
  BuildTarget* target;
  GuiWindow* window = nullptr;
  Gadget* name = nullptr;
  Gadget* linker = nullptr;
  Gadget* switches = nullptr;
  Gadget* autobuild = nullptr;
  Gadget* strip = nullptr;
  Gadget* ok = nullptr;
  PickList lists[2] = {};  // objects, libraries
  bool changed = false;
  bool done = false;
  bool confirmed = false;

  const char* Text(CatString string) const { return GetString(base, string); }
};

bool DiffersIgnoringCase(const std::string& a, const std::string& b) {
  return strcasecmp(a.c_str(), b.c_str()) != 0;
}

// The target's own entries, in the target's order, move from available to
// chosen; an entry named twice is chosen once.
void ChooseNamed(TargetEditor& e, const NodeList& entries, PickList& l) {
  for (const ListNode& entry : entries) {
    for (auto at = l.available.begin(); at != l.available.end(); ++at) {
      auto* file = reinterpret_cast<HostFile*>(at->ln_UserData);
      if (file && e.host->SamePath(entry.Text().c_str(), file->hf_MatchPath.c_str())) {
        l.chosen.splice(l.chosen.end(), l.available, at);
        break;
      }
    }
  }
}

void FillLists(TargetEditor& e, bool isNew) {
  ListSourceObjects(e.app, e.project, &e.lists[0].available);
  ListLinkerObjects(e.app, e.project, &e.lists[1].available);
  if (isNew && CountTargets(e.self, e.project) == 0) {
    for (PickList& l : e.lists) l.chosen.swap(l.available);
    return;
  }
  if (isNew) return;
  ChooseNamed(e, e.target->bt_Objects, e.lists[0]);
  ChooseNamed(e, e.target->bt_Libs, e.lists[1]);
}

void ShowChosen(TargetEditor& e, PickList& l) {
  const ListNode* row = RowAt(&l.chosen, l.list->Number());
  l.remove->SetDisabled(row == nullptr);
  e.host->UpdateMoveButtons(e.window, l.up, l.down, &l.chosen, row);
}

void AddEntries(TargetEditor& e, PickList& l) {
  e.host->SetWindowBusy(e.app, e.window, 1);
  l.list->SetList(nullptr);
  uint32_t moved = AddObjectsWindow(e.self, e.app, e.target, &l.chosen, &l.available);
  l.list->SetList(&l.chosen);
  if (moved > 0) e.changed = true;
  l.add->SetDisabled(l.available.empty());
  ShowChosen(e, l);
  e.host->SetWindowBusy(e.app, e.window, 0);
}

void RemoveEntry(TargetEditor& e, PickList& l) {
  int32_t index = l.list->Number();
  ListNode* row = RowAt(&l.chosen, index);
  if (!row) return;
  l.list->SetList(nullptr);
  auto at = l.chosen.begin();
  std::advance(at, index);
  l.available.splice(l.available.end(), l.chosen, at);
  l.list->SetList(&l.chosen);
  e.changed = true;
  l.add->SetDisabled(false);
  ShowChosen(e, l);
}

void HandleList(TargetEditor& e, PickList& l, uint32_t part) {
  ListNode* row = RowAt(&l.chosen, l.list->Number());
  switch (part) {
    case L_LIST:
      ShowChosen(e, l);
      break;
    case L_ADD:
      AddEntries(e, l);
      break;
    case L_REMOVE:
      RemoveEntry(e, l);
      break;
    case L_UP:
    case L_DOWN:
      if (!row) break;
      e.host->MoveListNode(l.list, l.up, l.down, e.window, &l.chosen, row, part == L_UP ? 1 : 2);
      e.host->UpdateMoveButtons(e.window, l.up, l.down, &l.chosen, row);
      e.changed = true;
      break;
    default:
      break;
  }
}

void ChooseLinker(TargetEditor& e) {
  std::string drawer, file;
  e.host->SplitPath(e.app, e.linker->Text().c_str(), drawer, kTextBufferSize, file,
                    kTextBufferSize);
  e.host->SetWindowBusy(e.app, e.window, 1);
  FileRequestResult* chosen =
      e.host->FileRequest(e.app->ha_ScreenName.c_str(), e.Text(msg::kSelectExecutableTitle), 0,
                          nullptr, drawer.c_str(), file.c_str(), 0);
  if (chosen) {
    std::string path = JoinedPath(chosen->fr_Drawer, chosen->fr_File);
    e.host->FreeFileRequest(chosen);
    e.linker->SetText(path);
    if (DiffersIgnoringCase(path, e.target->bt_Linker)) e.changed = true;
  }
  e.host->SetWindowBusy(e.app, e.window, 0);
}

// The names the target's must differ from: the other targets being edited
// in the settings window, else the project's other targets.
bool NameTaken(const TargetEditor& e, const std::string& name) {
  auto same = [&](const BuildTarget* other) {
    return other && other != e.target && !DiffersIgnoringCase(other->bt_Name, name);
  };
  if (const NodeList* rows = e.base->lb_TargetsInEdit) {
    for (const ListNode& row : *rows) {
      if (same(reinterpret_cast<const BuildTarget*>(row.ln_UserData))) return true;
    }
    return false;
  }
  for (const BuildTarget* other : e.project->hp_Targets) {
    if (same(other)) return true;
  }
  return false;
}

// Two targets of one name would make two rules for one file, and a target
// without a name no rule at all: the window stays open for another name.
bool NameAccepted(TargetEditor& e) {
  std::string name = e.name->Text();
  std::string body;
  if (name.find_first_not_of(' ') == std::string::npos) {
    body = e.Text(msg::kTargetNameEmpty);
  } else if (NameTaken(e, name)) {
    body = e.Text(msg::kTargetNameUsed);
    size_t at = body.find("%s");
    if (at != std::string::npos) body.replace(at, 2, name);
  } else {
    return true;
  }
  e.host->ShowRequester(e.app, "Corvane", body.c_str(), e.Text(msg::kOkButton),
                        e.window->ParentWindow(), REQ_INFO);
  e.window->ActivateGadget(e.name);
  return false;
}

void Confirm(TargetEditor& e) {
  if (!NameAccepted(e)) return;
  e.changed = true;
  e.done = e.confirmed = true;
}

void Handle(TargetEditor& e, uint32_t input, uint16_t code) {
  switch (input & WMHI_CLASSMASK) {
    case WMHI_CLOSEWINDOW:
      e.done = true;
      return;
    case WMHI_MENUPICK:
      if (code == 0) e.host->ShowHelpPage(e.app, "projectinfo.html#linker");
      return;
    case WMHI_VANILLAKEY:
      if (code == KEY_RETURN) Confirm(e);
      if (code == KEY_ESCAPE) e.done = true;
      return;
    case WMHI_RAWKEY:
      if (code == RAWKEY_ENTER) Confirm(e);
      return;
    case WMHI_GADGETUP:
      break;
    default:
      return;
  }
  uint32_t id = input & WMHI_GADGETMASK;
  switch (id) {
    case GID_NAME:
      if (DiffersIgnoringCase(e.name->Text(), e.target->bt_Name)) e.changed = true;
      return;
    case GID_LINKER:
      if (DiffersIgnoringCase(e.linker->Text(), e.target->bt_Linker)) e.changed = true;
      return;
    case GID_SWITCHES:
      if (DiffersIgnoringCase(e.switches->Text(), e.target->bt_Switches)) e.changed = true;
      return;
    case GID_LINKER_FILE:
      ChooseLinker(e);
      return;
    case GID_AUTOBUILD:
    case GID_STRIP:
      e.changed = true;
      return;
    case GID_OK:
      Confirm(e);
      return;
    default:
      break;
  }
  if (id >= GID_LISTS && id < GID_LISTS + 2 * kListIds) {
    uint32_t index = (id - GID_LISTS) / kListIds;
    HandleList(e, e.lists[index], (id - GID_LISTS) % kListIds);
  }
}

void Apply(TargetEditor& e) {
  e.project->hp_Flags |= PRJF_MAKESTALE;
  uint32_t flags =
      (e.autobuild->Number() ? BTF_AUTOBUILD : 0) | (e.strip->Number() ? BTF_STRIP : 0);
  std::string name = e.name->Text();
  std::string switches = e.switches->Text();
  std::string linker = e.linker->Text();
  TagItem tags[] = {{TA_Name, reinterpret_cast<uintptr_t>(name.c_str())},
                    {TA_Switches, reinterpret_cast<uintptr_t>(switches.c_str())},
                    {TA_Linker, reinterpret_cast<uintptr_t>(linker.c_str())},
                    {TA_Flags, flags},
                    {TAG_DONE, 0}};
  SetTargetAttrs(e.self, e.target, tags);
  FreeTargetEntries(e.target->bt_Objects);
  for (const ListNode& entry : e.lists[0].chosen) {
    AddTargetObject(reinterpret_cast<HostFile*>(entry.ln_UserData), e.target);
  }
  FreeTargetEntries(e.target->bt_Libs);
  for (const ListNode& entry : e.lists[1].chosen) {
    AddTargetLib(reinterpret_cast<HostFile*>(entry.ln_UserData), e.target);
  }
}

struct ListNames {
  CatString frame, list, add, remove, up, down;
};

Gadget* BuildList(TargetEditor& e, const GuiClasses& gui, int index, const ListNames& n) {
  PickList& l = e.lists[index];
  const uint32_t first = GID_LISTS + index * kListIds;
  Gadget* group = NewGroup(gui, false, e.Text(n.frame));
  Gadget* buttons = NewGroup(gui, true);
  l.list = NewColumnList(gui, first + L_LIST, e.Text(n.list), &l.chosen, 1,
                         e.Text(msg::kLinkerListHint));
  l.add = NewNamedButton(gui, first + L_ADD, e.Text(msg::kAddButton), e.Text(n.add), "",
                         l.available.empty());
  l.remove =
      NewNamedButton(gui, first + L_REMOVE, e.Text(msg::kRemoveButton), e.Text(n.remove), "", true);
  l.up = NewGlyphButton(gui, first + L_UP, ButtonGlyph::UpArrow, e.Text(n.up), "", true);
  l.down = NewGlyphButton(gui, first + L_DOWN, ButtonGlyph::DownArrow, e.Text(n.down), "", true);
  bool ok = Add(buttons, l.add) && Add(buttons, l.remove) && Add(buttons, l.up) &&
            Add(buttons, l.down) && Add(group, l.list) && Add(group, buttons);
  return ok ? group : nullptr;
}

Gadget* Build(TargetEditor& e, const GuiClasses& gui, bool isNew) {
  Gadget* root = NewGroup(gui, true);
  Gadget* linkerRow = NewGroup(gui, false);
  e.name = NewString(gui, GID_NAME, e.Text(msg::kTargetName), e.target->bt_Name,
                     e.Text(msg::kTargetNameHint));
  e.linker = NewString(gui, GID_LINKER, e.Text(msg::kLinkerName), e.target->bt_Linker,
                       e.Text(msg::kLinkerNameHint));
  e.switches = NewString(gui, GID_SWITCHES, e.Text(msg::kLinkerSwitches),
                         isNew ? kDefaultLinkerSwitches : e.target->bt_Switches,
                         e.Text(msg::kLinkerSwitchesHint), kSwitchesMax);
  e.autobuild =
      NewCheckBox(gui, GID_AUTOBUILD, e.Text(msg::kBuildAutomatically),
                  e.target->bt_Flags & BTF_AUTOBUILD, e.Text(msg::kBuildAutomaticallyHint));
  e.strip = NewCheckBox(gui, GID_STRIP, e.Text(msg::kStripTarget), e.target->bt_Flags & BTF_STRIP,
                        e.Text(msg::kStripTargetHint));
  e.ok = NewButton(gui, GID_OK, e.Text(msg::kOkButton), "", !isNew);
  Gadget* bottom = NewGroup(gui, false);
  bool ok =
      Add(root, e.name) && Add(linkerRow, e.linker) &&
      Add(linkerRow,
          NewGlyphButton(gui, GID_LINKER_FILE, ButtonGlyph::File, e.Text(msg::kNameChooseLinker),
                         e.Text(msg::kLinkerNameHint))) &&
      Add(root, linkerRow) && Add(root, e.switches) && Add(root, e.autobuild) &&
      Add(root, e.strip) &&
      Add(root, BuildList(e, gui, 0,
                          {msg::kLinkerObjects, msg::kNameObjects, msg::kNameAddObjects,
                           msg::kNameRemoveObject, msg::kNameObjectsUp, msg::kNameObjectsDown})) &&
      Add(root,
          BuildList(e, gui, 1,
                    {msg::kLinkerLibs, msg::kNameLibraries, msg::kNameAddLibraries,
                     msg::kNameRemoveLibrary, msg::kNameLibrariesUp, msg::kNameLibrariesDown})) &&
      Add(bottom, NewSpace(gui)) && Add(bottom, e.ok) && Add(bottom, NewSpace(gui)) &&
      Add(root, bottom);
  if (!ok && root) gui.layout->DisposeObject(root);
  return ok ? root : nullptr;
}

}  // namespace

uint32_t EditTargets(PluginInterface* self, HostApp* app, HostProject* project, BuildTarget* target,
                     int32_t isNew) {
  if (!self || !app || !project || !target) return 0;
  LibraryBase* base = BaseOf(self);
  if (target->bt_Linker.empty()) target->bt_Linker = project->hp_Compiler;
  GuiClasses gui = GetGuiClasses(base);
  if (!gui.complete()) return 0;
  TargetEditor e{self, base, base->lb_IHost, app, project, target};
  FillLists(e, isNew != 0);
  Gadget* root = Build(e, gui, isNew != 0);
  if (!root) return 0;
  WindowSpec spec;
  spec.title = e.Text(isNew ? msg::kNewTargetTitle : msg::kEditTargetTitle);
  spec.id = "Edit_Targets_Window";
  spec.screen = app->ha_ScreenName;
  spec.root = root;
  spec.innerWidth = 300;
  spec.innerHeight = 300;
  AddHelpMenu(base, spec);
  e.window = gui.window->NewWindow(spec);
  if (!e.window) {
    gui.layout->DisposeObject(root);
    return 0;
  }
  RunModal(e.window, e.done, [&](uint32_t input, uint16_t code) {
    Handle(e, input, code);
    if (e.changed) e.ok->SetDisabled(false);
  });
  if (e.confirmed) Apply(e);
  gui.window->DisposeWindow(e.window);
  return e.confirmed ? 1 : 0;
}

void SetTargetsInEdit(PluginInterface* self, const NodeList* rows) {
  if (self) BaseOf(self)->lb_TargetsInEdit = rows;
}

}  // namespace vendral
