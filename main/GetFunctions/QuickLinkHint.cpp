// The hint shown while the pointer rests on a Quick-Link entry.
#include <cstdio>

#include "frame/library.h"
#include "main/GetFunctions/Function.h"
#include "main/GetFunctions/QuickLinkList.h"
#include "main/GetFunctions/QuickLinkTexts.h"

namespace vendral {

const char* QuickLinkHint(HintHook* hook, QuickLinkPanel* /*list*/, QuickLinkNode* node) {
  // Long prototypes are cut to the buffer.
  static char hint[256];
  if (!node || node->qn_Generation <= 1) return nullptr;
  const LibraryBase* base = hook && hook->h_Data ? BaseOf(hook->h_Data) : nullptr;
  if (node->qn_UserData > kLastNodeNumber) {
    const auto* record = reinterpret_cast<const Function*>(node->qn_UserData);
    if (record->func_Kind == FK_FUNCTION) {
      std::snprintf(hint, sizeof hint, "%s", record->func_Text.c_str());
    } else {
      std::snprintf(hint, sizeof hint, GetString(base, msg::kJumpToLineHint),
                    static_cast<long>(record->func_StartLine));
    }
  } else {
    std::snprintf(hint, sizeof hint, "%s", GetString(base, msg::kAutodocChapterHint));
  }
  return hint;
}

}  // namespace vendral
