// The build's methods in the "main" table.
#include "frame/guarded.h"
#include "frame/slot_groups.h"
#include "main/compiler/build_launcher.h"

namespace vendral {

void FillBuildSlots(PluginInterface* iface) {
  iface->StartBuild = Guarded<&StartBuild>;
}

}  // namespace vendral
