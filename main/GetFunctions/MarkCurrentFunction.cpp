// The highlight on the function that contains the editor's cursor.
#include "frame/library.h"
#include "main/GetFunctions/Function.h"
#include "main/GetFunctions/QuickLinkList.h"

namespace vendral {

void MarkCurrentFunction(PluginInterface* self, HostApp* app, int32_t line) {
  if (!app || !app->ha_QuickLink.ql_Shown) return;
  QuickLinkPanel& panel = app->ha_QuickLink;
  QuickLinkNode* marked = nullptr;
  QuickLinkNode* target = nullptr;
  for (QuickLinkNode& node : panel.ql_Nodes) {
    if (node.qn_Generation <= 1 || node.qn_UserData <= kLastNodeNumber) continue;
    if (!marked && node.qn_BackPen == kHighlightPen) marked = &node;
    const auto* record = reinterpret_cast<const Function*>(node.qn_UserData);
    if (record->func_Kind == FK_FUNCTION && int64_t{record->func_StartLine} <= line &&
        int64_t{record->func_EndLine} >= line) {
      target = &node;
    }
  }
  if (marked == target) return;
  HostServices* host = BaseOf(self)->lb_IHost;
  host->DetachQuickLinkList(app);
  if (marked) {
    marked->qn_FrontPen = panel.ql_NormalFrontPen;
    marked->qn_BackPen = panel.ql_NormalBackPen;
  }
  if (target) {
    target->qn_FrontPen = panel.ql_NormalFrontPen;
    target->qn_BackPen = kHighlightPen;
  }
  host->AttachQuickLinkList(app, target);
}

}  // namespace vendral
