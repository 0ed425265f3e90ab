#include "main/compiler/build_launcher.h"

#include <new>

#include "frame/globals.h"
#include "frame/library.h"
#include "main/compiler/MakeData.h"
#include "main/compiler/MakefileOwner.h"
#include "main/compiler/WriteMakefile.h"
#include "main/compiler/build_process.h"
#include "main/compiler/build_strings.h"

namespace vendral {

namespace {

constexpr size_t kPathSize = 2048;
constexpr const char* kProcessName = "Corvane Build Process";
constexpr int32_t kProcessPriority = -10;

enum StaleAnswer { kIgnoreChanges = 0, kEditScript = 1, kCreateScript = 2 };

bool StopBuild(HostServices* host, HostApp* app, HostProject* project, bool& busySet) {
  if (busySet) {
    app->ha_MainWindow.mw_Flags &= ~MWF_BUSY;
    busySet = false;
  }
  host->SetBuildState(app, project, 0);
  return false;
}

// The project's own Makefile is there: a file of that name that someone
// else wrote is not it.
bool OwnMakefileExists(LibraryBase* base, HostProject* project) {
  if (project->hp_MakefileName.empty()) return false;
  std::string path = project->hp_Directory;
  if (!IDOS->AddPart(path, project->hp_MakefileName, kPathSize)) return false;
  return base->lb_IHost->FileExists(path.c_str()) &&
         OwnerOfMakefile(*IDOS, path) == MakefileOwner::kPlugin;
}

// False when no build is to start: the user chose to edit the script, or
// the Makefile that was due could not be written, and an old one would
// build the wrong thing.
bool DecideMakefile(PluginInterface* self, HostApp* app, HostProject* project, bool& busySet) {
  LibraryBase* base = BaseOf(self);
  HostServices* host = base->lb_IHost;
  auto line = [&](CatString text, int32_t pen) {
    host->AddOutputLine(app, project, nullptr, GetString(base, text), pen);
  };
  if (project->hp_Flags & PRJF_AUTOMAKE) {
    if (!(project->hp_Flags & PRJF_MAKESTALE) && OwnMakefileExists(base, project)) {
      line(msg::kMakefileUpToDate, app->ha_NormalPen);
    } else {
      if (!WriteProjectMakefile(self, app, project)) return StopBuild(host, app, project, busySet);
      line(msg::kMakefileCreated, 0);
    }
    return true;
  }
  if (!(project->hp_Flags & PRJF_MAKESTALE)) {
    line(msg::kMakefileCreationOff, app->ha_WarningPen);
    return true;
  }
  project->hp_Flags &= ~PRJF_MAKESTALE;
  if (project->hp_Flags & PRJF_KEEPSCRIPT) {
    project->hp_Flags &= ~PRJF_MAKESTALE;
    host->RefreshProjectView(app, project, 0, 1);
    host->RefreshProjectTab(app, project, 1);
    return true;
  }
  int32_t answer =
      host->ShowRequester(app, "Corvane", GetHostString(base, msg::kStaleQuestion),
                          GetString(base, msg::kStaleButtons), host->MainWindow(app), REQ_QUESTION);
  if (answer == kEditScript) {
    host->OpenBuildScript(app, project, 1, 1);
    line(msg::kManualEditing, app->ha_NormalPen);
    return StopBuild(host, app, project, busySet);
  }
  if (answer == kCreateScript && !WriteProjectMakefile(self, app, project)) {
    return StopBuild(host, app, project, busySet);
  }
  return true;
}

}  // namespace

void StartBuild(PluginInterface* self, HostApp* app, HostProject* project, const char* options) {
  if (!app || !project) return;
  LibraryBase* base = BaseOf(self);
  HostServices* host = base->lb_IHost;

  bool busySet = !(app->ha_MainWindow.mw_Flags & MWF_BUSY);
  if (busySet) app->ha_MainWindow.mw_Flags |= MWF_BUSY;
  if (!DecideMakefile(self, app, project, busySet)) return;
  host->SelectOutputRow(app, -1);
  if (busySet) app->ha_MainWindow.mw_Flags &= ~MWF_BUSY;

  if (project->hp_Builder.empty()) {
    host->AddOutputLine(app, project, nullptr, GetString(base, msg::kNoBuilder), app->ha_ErrorPen);
    host->SetBuildState(app, project, 0);
    return;
  }
  if (options && *options) project->hp_Flags |= PRJF_OPTIONS;

  auto* data = new (std::nothrow) MakeData;
  if (!data) return;
  data->md_Interface = self;
  data->md_LibBase = base;
  data->md_App = app;
  data->md_Project = project;
  if (options) data->md_Options = options;

  DosTask* task = IDOS->CreateNewProc(kProcessName, project->hp_StackSize, kProcessPriority,
                                      [data] { return RunBuildProcess(data); });
  project->hp_BuildProcess = reinterpret_cast<BuildProcess*>(task);
  if (!task) {
    host->SetBuildState(app, project, 0);
    host->AddOutputLine(app, project, nullptr, GetString(base, msg::kProcessFailed),
                        app->ha_ErrorPen);
    delete data;
    return;
  }
  // Signalled under the lock: the process may free data as soon as it is free to go.
  std::lock_guard lock(data->md_StartLock);
  data->md_Started = true;
  data->md_StartSignal.notify_all();
}

}  // namespace vendral
