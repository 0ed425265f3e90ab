// The settings methods in the "main" table.
#include "frame/guarded.h"
#include "frame/slot_groups.h"
#include "settings/OpenProjectSettings.h"

namespace vendral {

void FillSettingsSlots(PluginInterface* iface) {
  iface->OpenProjectSettings = Guarded<&OpenProjectSettings>;
}

}  // namespace vendral
