// This subsystem's methods in the "main" table.
#include "frame/guarded.h"
#include "frame/slot_groups.h"

namespace vendral {

void FillOutputSlots(PluginInterface* /*iface*/) {}

}  // namespace vendral
