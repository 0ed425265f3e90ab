// This subsystem's methods in the "main" table.
#include "frame/guarded.h"
#include "frame/slot_groups.h"
#include "main/GetFunctions/DeclarationStart.h"
#include "main/GetFunctions/QuickLinkList.h"
#include "main/GetFunctions/ScanSource.h"
#include "main/GetFunctions/WordSeparator.h"

namespace vendral {

void FillQuickLinkSlots(PluginInterface* iface) {
  iface->MarkCurrentFunction = Guarded<&MarkCurrentFunction>;
  iface->ScanSource = Guarded<&ScanSource>;
  iface->QuickLinkHint = Guarded<&QuickLinkHint>;
  iface->SetCategoryFolded = Guarded<&SetCategoryFolded>;
  iface->BuildQuickLinkList = Guarded<&BuildQuickLinkList>;
  iface->FindDeclarationStart =
      Guarded<static_cast<const char* (*)(PluginInterface*, HostApp*, const char*, const char*)>(
          &FindDeclarationStart)>;
  iface->IsWordSeparator = Guarded<&IsWordSeparator>;
}

}  // namespace vendral
