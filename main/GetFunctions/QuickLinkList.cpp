#include "main/GetFunctions/QuickLinkList.h"

#include "frame/library.h"
#include "main/GetFunctions/QuickLinkCategories.h"
#include "main/GetFunctions/QuickLinkTexts.h"

namespace vendral {

namespace {

// The first category is named after how the host sees the document.
CatString HeadingOf(HostServices* host, const QuickLinkCategory& category, HostFile* file) {
  if (category.number != 1) return category.heading;
  if (host->IsNodeDocument(file)) return msg::kNodesHeading;
  if (host->IsPageDocument(file)) return msg::kPagesHeading;
  return category.heading;
}

void AddCategory(PluginInterface* self, HostApp* app, HostProject* project, HostFile* file,
                 const QuickLinkCategory& category, const FunctionList& list, bool folded) {
  HostServices* host = BaseOf(self)->lb_IHost;
  if (Function* heading = NewFunction(file, category.headingKind)) {
    heading->func_Name = GetString(BaseOf(self), HeadingOf(host, category, file));
    if (folded) heading->func_Flags |= FNF_FOLDED;
    host->AddQuickLinkEntry(app, project, heading, 0, category.number);
    DeleteFunction(heading);
  }
  for (Function* record : list) {
    // A folded switch hides itself, not its labels.
    if (folded && (category.number != 4 || record->func_Kind == FK_SWITCH)) {
      record->func_Flags |= FNF_HIDDEN;
    }
    int32_t kind = category.entryKind ? category.entryKind : record->func_Kind;
    host->AddQuickLinkEntry(app, project, record, kind, 0);
    if (record->func_Kind == FK_ENUMERATION && record->func_Constants) {
      for (Function* constant : *record->func_Constants) {
        if (record->func_Flags & FNF_HIDDEN) constant->func_Flags |= FNF_HIDDEN;
        host->AddQuickLinkEntry(app, project, constant, constant->func_Kind, 0);
      }
    }
  }
}

}  // namespace

void BuildQuickLinkList(PluginInterface* self, HostApp* app, HostProject* project, HostFile* file) {
  if (!app || !app->ha_QuickLink.ql_Shown || !file || !project || file->hf_Text.empty()) return;
  HostServices* host = BaseOf(self)->lb_IHost;
  host->DetachQuickLinkList(app);
  PluginData* settings = file->hf_PluginData ? file->hf_PluginData : project->hp_PluginData;
  if (settings) {
    host->ClearQuickLinkList(app);
    for (const QuickLinkCategory& category : kQuickLinkCategories) {
      FunctionList* list = CategoryList(category, file);
      if (!list || list->empty()) continue;
      bool folded = (settings->pd_Flags & category.foldBit) != 0;
      AddCategory(self, app, project, file, category, *list, folded);
    }
  }
  host->AttachQuickLinkList(app, nullptr);
}

}  // namespace vendral
