// This subsystem's methods in the "main" table.
#include "frame/guarded.h"
#include "frame/slot_groups.h"
#include "output/classifier.h"
#include "output/error_help.h"
#include "output/message_location.h"
#include "output/message_type.h"
#include "output/path_conversion.h"
#include "output/result_hint.h"

namespace vendral {

void FillOutputSlots(PluginInterface* iface) {
  iface->ToUnixPath = Guarded<&ToUnixPath>;
  iface->ToAmigaPath = Guarded<&ToAmigaPath>;
  iface->GetMessageType = Guarded<&GetMessageType>;
  iface->ParseMessageLocation = Guarded<&ParseMessageLocation>;
  iface->ClassifyOutputLine = Guarded<&ClassifyOutputLine>;
  iface->GetResultHint = Guarded<&GetResultHint>;
  iface->FindErrorHelp = Guarded<&FindErrorHelp>;
}

}  // namespace vendral
