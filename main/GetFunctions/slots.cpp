// This subsystem's methods in the "main" table.
#include "frame/guarded.h"
#include "frame/slot_groups.h"

namespace vendral {

void FillQuickLinkSlots(PluginInterface* /*iface*/) {}

}  // namespace vendral
