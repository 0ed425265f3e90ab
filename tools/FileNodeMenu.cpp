// The items of a project-file node's context menu, and what they do.
#include "frame/catalog.h"
#include "frame/library.h"
#include "main/PluginData/file_data.h"
#include "tools/EditorMenu.h"
#include "tools/FileNode.h"
#include "tools/MenuItems.h"
#include "tools/PrototypeHeader.h"
#include "tools/ToolTexts.h"

namespace vendral {

namespace {

// Builds a project file's context menu and carries out the chosen item. AddFileNodeItems shows the
// file's flags as tick boxes, and DoFileNodeItem flips those same flags when given the item's
// number. Changes that affect the build also set PRJF_MAKESTALE on the project. Whenever the
// file's state changed, the node is updated first and the host's views are refreshed after it.
constexpr size_t kSwitchesSize = 2048;  // at most 2047 characters

int Box(bool ticked) {
  return ticked ? IMG_CHECKBOX : IMG_CANCELBOX;
}

// True when the switches were confirmed.
bool AskCustomSwitches(PluginInterface* self, HostApp* app, HostProject* project, HostFile* file) {
  LibraryBase* base = BaseOf(self);
  HostServices* host = base->lb_IHost;
  PluginFileData* data = self->GetPluginFileData(self, app, project, file);
  if (!data) return false;
  // The file's own switches are offered, else the project's. Confirming the project's offer
  // unchanged stores a copy with the file: with "-Wall" in the project and none here, OK leaves
  // "-Wall" in pfd_CompileFlags.
  std::string switches =
      data->pfd_CompileFlags.empty() ? project->hp_CompilerSwitches : data->pfd_CompileFlags;
  const int32_t answer = host->StringRequest(
      app, GetString(base, msg::kRequestTitle), GetString(base, msg::kSwitchesBody),
      GetString(base, msg::kOkCancelButtons), host->MainWindow(app), switches, kSwitchesSize);
  // Nothing is stored and the makefile is not marked stale unless the request was confirmed.
  if (answer != 1) return false;
  data->pfd_CompileFlags = switches;  // an empty answer leaves none
  project->hp_Flags |= PRJF_MAKESTALE;
  return true;
}

}  // namespace

uint32_t AddFileNodeItems(PluginInterface* self, HostApp* app, HostProject* project, ListNode* node,
                          Menu* menu, MenuItem* /*last*/) {
  if (!node || !menu) return 0;
  auto* entry = reinterpret_cast<HostFile*>(node->ln_UserData);
  if (!entry) return 0;
  LibraryBase* base = BaseOf(self);
  // The file's own settings come before the project's; with neither, the compiler type is unknown
  // and the preprocessor item is left out.
  PluginData* settings =
      entry->hf_PluginData ? entry->hf_PluginData : (project ? project->hp_PluginData : nullptr);
  MenuBuilder items(base, app, settings, menu);
  const bool codeFile = entry->hf_Type == HFT_HEADER || entry->hf_Type == HFT_SOURCE;
  if (codeFile && !entry->hf_Text.empty()) {
    // The flag says "no scan" while the item says "scan", so the box is ticked when the flag is
    // clear.
    items.Item(GetString(base, msg::kScanLoadItem), FI_SCANLOAD,
               Box(!(entry->hf_Flags & HFF_NOLOADSCAN)));
    items.Item(GetString(base, msg::kScanChangeItem), FI_SCANCHANGE,
               Box(!(entry->hf_Flags & HFF_NOCHANGESCAN)));
    items.Separator();
  }
  if (entry->hf_Type == HFT_SOURCE) {
    items.Item(GetString(base, msg::kSwitchesItem), FI_SWITCHES, IMG_MAKE);
    // Not inverted like the scan items: a tick here means the file is left out of the makefile.
    items.Item(GetString(base, msg::kIgnoredItem), FI_IGNORED, Box(entry->hf_Flags & HFF_NOMAKE));
    if (settings && settings->pd_CompilerType == CT_GCC) {
      items.Item(GetString(base, msg::kPreprocessItem), FI_PREPROCESS, IMG_PREVIEW);
    }
    items.Separator();
    items.Item(GetString(base, msg::kPrototypesItem), FI_PROTOTYPES, IMG_WIZZARD);
    items.Separator();
  }
  return 0;
}

void DoFileNodeItem(PluginInterface* self, HostApp* app, HostProject* project, HostFile* file,
                    uint32_t number) {
  if (!file || !project) return;
  bool changed = false;
  switch (number) {
    case FI_SWITCHES:
      changed = AskCustomSwitches(self, app, project, file);
      break;
    case FI_IGNORED:
      // Exclusive-or makes the item a toggle, so choosing it twice restores the old state.
      file->hf_Flags ^= HFF_NOMAKE;
      project->hp_Flags |= PRJF_MAKESTALE;
      changed = true;
      break;
    case FI_PREPROCESS:
      // This and the prototype header leave changed false, since neither touches what the node
      // shows.
      ViewPreprocessedSource(self, app, project, file);
      break;
    case FI_PROTOTYPES:
      MakePrototypeHeader(self, app, project, file);
      break;
    case FI_SCANLOAD:
      file->hf_Flags ^= HFF_NOLOADSCAN;
      changed = true;
      break;
    case FI_SCANCHANGE:
      file->hf_Flags ^= HFF_NOCHANGESCAN;
      // The flag is flipped before the scan is called, so ScanSource meets the new setting.
      self->ScanSource(self, app, project, file, 0);
      changed = true;
      break;
    default:
      break;
  }
  if (!changed) return;
  HostServices* host = BaseOf(self)->lb_IHost;
  // Has to precede the refreshes, which would otherwise draw the old label.
  UpdateFileNode(self, app, project, file);
  host->RefreshProjectView(app, project, 0, 1);
  host->RefreshProjectTab(app, project, 1);
}

}  // namespace vendral
