/*
 * Builds model gadgets for the host's own windows and runs such a window until it ends. The
 * helpers make gadgets that AddAll hands to a group, and RunHostWindow takes the finished root,
 * feeds queued gadget events to the callback and closes the window afterwards.
 */
#include "corvane/gui/host_window.h"

#include <new>

namespace corvane::gui {

ModelGadget* NewGadget(GadgetKind kind, GadgetSpec spec) {
  // 0 would select the first row, so a list left at 0 starts with no selection; a row from 1 up is
  // kept.
  if (kind == GadgetKind::ListBrowser && spec.number == 0) spec.number = -1;
  return new (std::nothrow) ModelGadget(kind, spec);
}

ModelGadget* NewHostGroup(bool vertical, const std::string& frame) {
  GadgetSpec spec;
  spec.vertical = vertical;
  spec.framed = !frame.empty();
  spec.label = frame;
  return NewGadget(GadgetKind::Layout, spec);
}

ModelGadget* NewHostButton(uint32_t id, const std::string& label, bool disabled,
                           const std::string& name) {
  GadgetSpec spec;
  spec.id = id;
  spec.label = label;
  spec.name = name;
  spec.disabled = disabled;
  if (label.empty()) spec.weight = 0;
  return NewGadget(GadgetKind::Button, spec);
}

// Takes the children over in either case: when one or the group is null, the others are deleted.
// The group itself stays with the caller.
bool AddAll(ModelGadget* group, std::initializer_list<ModelGadget*> children) {
  bool complete = group != nullptr;
  for (ModelGadget* child : children) complete = complete && child;
  for (ModelGadget* child : children) {
    if (complete) {
      group->AddChild(child, nullptr);
    } else {
      delete child;
    }
  }
  return complete;
}

// Owns spec.root from the call on, also when it fails. done refers to the caller's flag, so a
// change made inside gadgetUp is seen before the next input is read, and the rest of the queue is
// dropped.
bool RunHostWindow(Backend* backend, const WindowSpec& spec, const bool& done,
                   const std::function<void(ModelWindow&, uint32_t id)>& gadgetUp) {
  if (!backend || !spec.root) {
    delete static_cast<ModelGadget*>(spec.root);
    return false;
  }
  ModelWindow window(backend, spec);
  if (!window.Open()) return false;
  bool closed = false;
  while (!done && !closed && window.WaitInput()) {
    uint16_t code = 0;
    uint32_t input;
    while (!done && !closed && (input = window.HandleInput(&code)) != WMHI_LASTMSG) {
      const uint32_t kind = input & WMHI_CLASSMASK;
      if (kind == WMHI_CLOSEWINDOW || (kind == WMHI_VANILLAKEY && code == KEY_ESCAPE)) {
        closed = true;
      } else if (kind == WMHI_GADGETUP) {
        gadgetUp(window, input & WMHI_GADGETMASK);
      }
    }
  }
  window.Close();
  return true;
}

// Counts hidden nodes too, unlike ModelGadget::Rows(). Index 2 is tested as 2, 1, 0 and gives the
// third node; an index past the end gives null.
ListNode* HostRowAt(NodeList& list, int32_t index) {
  if (index < 0) return nullptr;
  for (ListNode& node : list) {
    if (index-- == 0) return &node;
  }
  return nullptr;
}

}  // namespace corvane::gui
