// The host's own windows (the construct and lex-file editors) are built of
// the same model gadgets as the plug-in's, and shown by the same back end.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "corvane/gui/gui_model.h"

namespace corvane::gui {

// A gadget of kind made from spec; the group or window it joins owns it.
ModelGadget* NewGadget(GadgetKind kind, GadgetSpec spec);
ModelGadget* NewHostGroup(bool vertical, const std::string& frame = "");
ModelGadget* NewHostButton(uint32_t id, const std::string& label, bool disabled = false,
                           const std::string& name = "");
// Adds the children in order; false (and nothing added) when one is none.
bool AddAll(ModelGadget* group, std::initializer_list<ModelGadget*> children);

// Runs a modal window: gadgetUp gets the id of each gadget the user used
// until done is set; the close gadget and Escape end it too, as does input
// that can no longer come. False when it could not be opened (no back end).
bool RunHostWindow(Backend* backend, const WindowSpec& spec, const bool& done,
                   const std::function<void(ModelWindow&, uint32_t id)>& gadgetUp);

// The row of a list at index, or none.
ListNode* HostRowAt(NodeList& list, int32_t index);

}  // namespace corvane::gui
