// Whether compiling, running and debugging are possible for the project in
// front right now.
#include <string>

#include "frame/attrs.h"
#include "frame/catalog.h"
#include "frame/globals.h"
#include "frame/library.h"
#include "targets/BuildTarget.h"

namespace vendral {

namespace {

constexpr size_t kPathSize = 2048;

// name taken from the project directory, as the build will see it.
std::string InProjectDir(const HostProject* project, const std::string& name) {
  std::string path = project->hp_Directory;
  if (!IDOS->AddPart(path, name, kPathSize)) return name;
  return path;
}

bool Busy(const HostProject* project) {
  return !project || project->hp_BuildProcess;
}

}  // namespace

uint32_t CompileDisabled(LibraryBase* base, HostApp* app, HostProject* project) {
  if (Busy(project)) return 1;
  HostServices* host = base->lb_IHost;
  if (!project->hp_MakefileName.empty() &&
      host->FileExists(InProjectDir(project, project->hp_MakefileName).c_str())) {
    return 0;
  }
  if (host->CanCreateMakefile(app, project, 2, 0) == 0) return 1;
  if (project->hp_Flags & PRJF_AUTOMAKE) return 0;
  if (!(project->hp_Flags & PRJF_LOADING)) {
    host->ShowRequester(app, GetString(base, msg::kRequestTitle),
                        GetString(base, msg::kMissingMakefile), GetString(base, msg::kOkButton),
                        host->MainWindow(app), REQ_INFO);
  }
  return 1;
}

uint32_t RunDisabled(LibraryBase* base, HostApp* /*app*/, HostProject* project) {
  if (Busy(project)) return 1;
  for (const BuildTarget* target : project->hp_Targets) {
    if (target && !target->bt_Name.empty() &&
        base->lb_IHost->FileExists(InProjectDir(project, target->bt_Name).c_str())) {
      return 0;
    }
  }
  return 1;
}

uint32_t DebugDisabled(LibraryBase* base, HostApp* app, HostProject* project) {
  if (Busy(project)) return 1;
  HostServices* host = base->lb_IHost;
  if (!project->hp_Debugger.empty() && host->FileExists(project->hp_Debugger.c_str())) return 0;
  NodeList candidates;
  int32_t found = host->CollectFiles(app, &candidates, 4, 1, 0, 0);
  candidates.clear();
  return found > 0 ? 0 : 1;
}

}  // namespace vendral
