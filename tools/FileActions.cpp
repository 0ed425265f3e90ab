// The host's questions about a file: run it? spell-check it?
#include <cstdio>

#include "frame/catalog.h"
#include "frame/globals.h"
#include "frame/library.h"
#include "main/PluginData/PluginData.h"
#include "tools/CodeTexts.h"
#include "tools/FileNode.h"
#include "tools/ToolTexts.h"

namespace vendral {

namespace {

// Spell check answers, buttons from the left.
constexpr int32_t kSpellContinue = 1;
constexpr int32_t kSpellIgnoreType = 2;

}  // namespace

// Offers to run an executable file and returns 1 once it has been started. A null file, one that
// is not executable or a declined question gives 0 and starts nothing.
uint32_t OpenFileAction(PluginInterface* self, HostApp* app, HostProject* /*project*/,
                        HostFile* file) {
  if (!file) return 0;
  LibraryBase* base = BaseOf(self);
  HostServices* host = base->lb_IHost;
  const char* path = file->hf_Path.c_str();
  if (!host->IsExecutable(app, path)) return 0;
  const int32_t answer =
      host->ShowRequester(app, msg::kCorvaneTitle, GetString(base, msg::kRunQuestion),
                          GetString(base, msg::kRunButtons), host->MainWindow(app), REQ_QUESTION);
  if (answer != 1) return 0;
  // The icon is fetched just to learn whether there is one, and is freed before the launch.
  // Without the icon library the file counts as having none.
  DiskObject* icon = IIcon ? IIcon->GetDiskObject(file->hf_Path) : nullptr;
  if (icon) {
    IIcon->FreeDiskObject(icon);
    host->OpenWorkbenchObject(app, path);
  } else {
    host->RunFile(app, path, 1);
  }
  return 1;
}

// Returns 1 when the check may go ahead. Null files and those that are neither header nor source
// pass without a question.
uint32_t SpellCheckAllowed(PluginInterface* self, HostApp* app, HostFile* file) {
  if (!file || (file->hf_Type != HFT_HEADER && file->hf_Type != HFT_SOURCE)) return 1;
  LibraryBase* base = BaseOf(self);
  HostServices* host = base->lb_IHost;
  PluginData* settings = file->hf_PluginData;
  // A file without settings of its own goes by those of the active project, if there is one.
  if (!settings) {
    HostProject* front = host->GetActiveProject(app);
    settings = front ? front->hp_PluginData : nullptr;
  }
  if (settings && settings->pd_NoSpellWarning) return 1;
  const std::string body = FormatWithText(GetString(base, msg::kSpellQuestion), file->hf_Path);
  const int32_t answer =
      host->ShowRequester(app, GetString(base, msg::kRequestTitle), body.c_str(),
                          GetString(base, msg::kSpellButtons), host->MainWindow(app), REQ_QUESTION);
  if (answer == kSpellIgnoreType) {
    // The choice is kept in the settings; with none at hand the check is allowed this once and the
    // question returns next time.
    if (settings) settings->pd_NoSpellWarning = 1;
    return 1;
  }
  return answer == kSpellContinue ? 1 : 0;
}

}  // namespace vendral
