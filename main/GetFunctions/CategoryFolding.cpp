// Folding and opening category headings, remembered in the settings.
#include "main/GetFunctions/QuickLinkCategories.h"
#include "main/GetFunctions/QuickLinkList.h"

namespace vendral {

void SetCategoryFolded(PluginInterface* /*self*/, HostApp* /*app*/, HostProject* /*project*/,
                       PluginData* settings, QuickLinkNode* node, int32_t opened) {
  if (!settings || !node || node->qn_Generation != 1) return;
  if (node->qn_UserData < 1 || node->qn_UserData > 10) return;
  uint32_t bit = FoldBitOf(static_cast<int32_t>(node->qn_UserData));
  if (opened) {
    settings->pd_Flags &= ~bit;
  } else {
    settings->pd_Flags |= bit;
  }
}

}  // namespace vendral
