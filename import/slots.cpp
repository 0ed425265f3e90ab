// This subsystem's methods in the "main" table.
#include "frame/guarded.h"
#include "frame/slot_groups.h"
#include "import/ImportProject.h"

namespace vendral {

void FillImportSlots(PluginInterface* iface) {
  iface->ImportProject = Guarded<&ImportProject>;
}

}  // namespace vendral
