#include "main/GetFunctions/ScanSource.h"

#include "main/GetFunctions/ScanDocument.h"
#include "main/GetFunctions/ScanLoop.h"

namespace vendral {

namespace {

void EmptyLists(ScanDocument& doc) {
  HostFile* file = doc.file;
  PluginFileData* data = doc.data;
  for (FunctionList* list :
       {&file->hf_Bookmarks, &file->hf_Functions, &data->pfd_Structures, &data->pfd_Unions,
        &data->pfd_SwitchCase, &data->pfd_Defines, &data->pfd_Enumerations, &data->pfd_Classes,
        &data->pfd_Typedefs, &data->pfd_AutodocPages}) {
    if (!list->empty()) doc.host->FreeFunctionList(doc.app, doc.project, list);
  }
  data->helpIndex.reset();
}

bool ScanSkipped(const ScanDocument& doc) {
  uint32_t flags = doc.file->hf_Flags;
  bool loading = doc.project && (doc.project->hp_Flags & PRJF_LOADING);
  return ((flags & HFF_NOLOADSCAN) && loading) || (flags & HFF_NOCHANGESCAN) || !doc.settings;
}

}  // namespace

void ScanSource(PluginInterface* self, HostApp* app, HostProject* project, HostFile* file,
                uint16_t noRefresh) {
  if (!file || file->hf_Text.empty() || !(file->hf_Flags & HFF_SCANNABLE)) return;
  if (file->hf_Owner && file->hf_Owner != self) {
    file->hf_Owner->ScanSource(file->hf_Owner, app, project, file, noRefresh);
    return;
  }
  ScanDocument doc;
  OpenScanDocument(doc, self, app, project, file);
  if (doc.end == doc.text || !doc.data) return;

  EmptyLists(doc);
  HostServices* host = doc.host;
  if (!ScanSkipped(doc)) {
    if (host->IsPageDocument(file)) {
      host->ScanPageDocument(app, file);
    } else if (host->IsNodeDocument(file)) {
      host->ScanNodeDocument(app, file);
    } else {
      bool cLike =
          file->hf_Type == HFT_HEADER || file->hf_Type == HFT_SOURCE || file->hf_Owner == self;
      if (!ScanText(doc, cLike)) return;
    }
    if (noRefresh) return;
  }
  // A skipped scan still shows its emptied lists.
  if (app && app->ha_QuickLink.ql_Shown && file->hf_Displayed &&
      host->GetActiveProject(app) == project) {
    self->BuildQuickLinkList(self, app, project, file);
  }
}

}  // namespace vendral
