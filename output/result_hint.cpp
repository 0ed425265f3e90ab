#include "output/result_hint.h"

#include "frame/catalog.h"
#include "frame/library.h"
#include "main/PluginData/PluginData.h"
#include "output/error_help.h"

namespace vendral {

namespace {

constexpr CatString kBuilding{7021, "The project is currently building."};
constexpr CatString kLastBuild{7022, "Showing results from the last build."};
constexpr CatString kNothingSelected{7023,
                                     "The results of the last build process will be shown here."};
constexpr CatString kNoHelp{
    7024,
    "No specific information is available for this error or warning. As a general rule, fixing "
    "the first item in the list may fix further errors."};
constexpr CatString kDoubleClick{7026, "Double-click this line to jump to the error."};

}  // namespace

const char* GetResultHint(PluginInterface* self, HostApp* app, const ListNode* row) {
  LibraryBase* base = BaseOf(self);
  HostProject* project = base->lb_IHost->GetActiveProject(app);
  const char* text = row ? nullptr : GetString(base, kNothingSelected);
  if (!project || !app) return text;
  if (project->hp_BuildProcess) return GetString(base, kBuilding);
  const bool marked = row && (row->ln_Pen == app->ha_ErrorPen || row->ln_Pen == app->ha_WarningPen);
  const PluginData* data = project->hp_PluginData;
  if (data && data->pd_ReportErrors) {
    if (marked && !row->Text().empty()) {
      text = FindErrorHelp(self, row->Text().c_str(), project, base->lb_ErrorHelp);
      if (!text) text = GetString(base, kNoHelp);
    }
    if (!text) text = GetString(base, project->hp_Output.empty() ? kNoHelp : kLastBuild);
  } else if (marked) {
    text = GetString(base, kDoubleClick);
  }
  return text;
}

}  // namespace vendral
