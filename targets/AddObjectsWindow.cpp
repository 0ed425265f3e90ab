// "Add Objects": the available objects or libraries, several picked at once.
#include "frame/gui_kit.h"
#include "frame/library.h"
#include "targets/EditTargets.h"
#include "targets/TargetEditorTexts.h"

namespace vendral {

namespace {

enum : uint32_t { GID_LIST = 1, GID_ADD };

struct AddObjects {
  NodeList* chosen;
  NodeList* available;
  Gadget* list = nullptr;
  Gadget* add = nullptr;
  bool done = false;
  uint32_t moved = 0;
};

bool AnySelected(const NodeList& list) {
  for (const ListNode& node : list) {
    if (node.ln_Flags & LNF_SELECTED) return true;
  }
  return false;
}

// Every selected entry, in list order, goes to the end of the chosen list.
void MoveSelected(AddObjects& a) {
  a.list->SetList(nullptr);
  for (auto at = a.available->begin(); at != a.available->end();) {
    auto next = std::next(at);
    if (at->ln_Flags & LNF_SELECTED) {
      at->ln_Flags &= ~LNF_SELECTED;
      a.chosen->splice(a.chosen->end(), *a.available, at);
      ++a.moved;
    }
    at = next;
  }
  a.done = true;
}

void Handle(AddObjects& a, uint32_t input, uint16_t code) {
  switch (input & WMHI_CLASSMASK) {
    case WMHI_CLOSEWINDOW:
      a.done = true;
      return;
    case WMHI_VANILLAKEY:
      if (code == KEY_ESCAPE) a.done = true;
      return;
    case WMHI_GADGETUP:
      break;
    default:
      return;
  }
  switch (input & WMHI_GADGETMASK) {
    case GID_LIST:
      a.add->SetDisabled(!AnySelected(*a.available));
      if (a.list->RelEvent() == LBRE_DOUBLECLICK && AnySelected(*a.available)) MoveSelected(a);
      break;
    case GID_ADD:
      if (AnySelected(*a.available)) MoveSelected(a);
      break;
    default:
      break;
  }
}

}  // namespace

uint32_t AddObjectsWindow(PluginInterface* self, HostApp* app, BuildTarget* /*target*/,
                          NodeList* chosen, NodeList* available) {
  if (!self || !app || !chosen || !available) return 0;
  LibraryBase* base = BaseOf(self);
  GuiClasses gui = GetGuiClasses(base);
  if (!gui.complete()) return 0;
  for (ListNode& node : *available) node.ln_Flags &= ~LNF_SELECTED;
  AddObjects a{chosen, available};
  Gadget* root = NewGroup(gui, true);
  a.list = NewColumnList(gui, GID_LIST, GetString(base, msg::kNameAvailable), available, 1,
                         GetString(base, msg::kAddObjectsHint), true);
  a.add = NewButton(gui, GID_ADD, GetString(base, msg::kAddSelected), "", true);
  if (!Add(root, a.list) || !Add(root, a.add)) {
    if (root) gui.layout->DisposeObject(root);
    return 0;
  }
  WindowSpec spec;
  spec.title = GetString(base, msg::kAddObjectsTitle);
  spec.id = "Add_Objects_Window";
  spec.screen = app->ha_ScreenName;
  spec.root = root;
  spec.innerWidth = 200;
  spec.innerHeight = 400;
  GuiWindow* window = gui.window->NewWindow(spec);
  if (!window) {
    gui.layout->DisposeObject(root);
    return 0;
  }
  RunModal(window, a.done, [&](uint32_t input, uint16_t code) { Handle(a, input, code); });
  gui.window->DisposeWindow(window);
  for (ListNode& node : *available) node.ln_Flags &= ~LNF_SELECTED;
  return a.moved;
}

}  // namespace vendral
