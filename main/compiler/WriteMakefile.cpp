#include "main/compiler/WriteMakefile.h"

#include "frame/globals.h"
#include "main/GetBuildOptions/MakefileReader.h"
#include "main/compiler/MakefileSections.h"
#include "main/compiler/MakefileTexts.h"

namespace vendral {

namespace {

constexpr size_t kPathSize = 2048;

// The IDE's windows are blocked while the Makefile is written, whatever
// happens meanwhile.
class GuiBlocked {
 public:
  GuiBlocked(HostServices* host, HostApp* app) : host_(host), app_(app) {
    host_->SetGUIEnabled(app_, 0);
  }
  ~GuiBlocked() { host_->SetGUIEnabled(app_, 1); }
  GuiBlocked(const GuiBlocked&) = delete;
  GuiBlocked& operator=(const GuiBlocked&) = delete;

 private:
  HostServices* host_;
  HostApp* app_;
};

void WriteSections(MakefileJob& job, int32_t sourceCount) {
  WriteHeader(job);
  WriteCustomIncludes(job);
  WriteObjects(job);
  WriteVariables(job);
  WriteGeneralRules(job);
  WriteTargetRules(job);
  WriteStandardRules(job, sourceCount);
  WriteCustomRules(job);
}

// The new Makefile goes to a file of this generation's own beside it and
// takes its place only when all of it was written, so a failure leaves the
// old one as it was, and generations side by side leave one whole Makefile.
bool WriteFile(MakefileJob& job, const std::string& path, int32_t sourceCount) {
  DosFile* file = IDOS->OpenReplacement(path);
  if (!file) return false;
  bool written = false;
  try {
    WriteSections(job, sourceCount);
    written = IDOS->FPuts(file, job.out());
  } catch (...) {
    IDOS->SetIoErr(ERROR_NO_FREE_STORE);
  }
  return IDOS->CloseReplacement(file, written);
}

// "Failed to create Makefile" with the system's reason after it.
std::string FailureLine(LibraryBase* base, int32_t why) {
  std::string line = GetString(base, msg::kMakefileFailed);
  const std::string reason = why ? IDOS->Fault(why) : std::string();
  if (!reason.empty()) line += ": " + reason;
  return line;
}

}  // namespace

uint32_t WriteMakefile(PluginInterface* self, HostApp* app, HostProject* project) {
  if (!self || !project) return 0;
  LibraryBase* base = BaseOf(self);
  HostServices* host = base->lb_IHost;
  static const PluginData kNoSettings;
  const PluginData& data = project->hp_PluginData ? *project->hp_PluginData : kNoSettings;

  const int32_t sourceCount = host->CountChildNodes(app, project, project->hp_SourceNode);
  std::string path = project->hp_Directory;
  const bool named = IDOS->AddPart(path, project->hp_MakefileName, kPathSize);
  host->AddOutputLine(app, project, nullptr, GetString(base, msg::kCreatingMakefile), 0);
  if (project->hp_ScriptFile) host->ReleaseDocument(app, project->hp_ScriptFile);

  GuiBlocked blocked(host, app);
  bool written = false;
  int32_t why = named ? 0 : ERROR_LINE_TOO_LONG;
  {
    MakefileJob job(self, app, project, data);
    // Only for target names that begin with "$".
    ReadMakefileVariables(self, app, project, project->hp_MakefileName, &job.variables());
    written = named && WriteFile(job, path, sourceCount);
    if (named && !written) why = IDOS->IoErr();
    FreeVariables(app, &job.variables());
  }

  if (written) {
    host->SetCommandEnabled(app, 0x36, 1);
    project->hp_Flags &= ~PRJF_MAKESTALE;
    if (HostFile* document = project->hp_ScriptFile) {
      host->ReloadDocument(app, project, document, 0);
      self->ScanSource(self, app, project, document, document != project->hp_CurrentFile);
    }
  } else {
    host->AddOutputLine(app, project, nullptr, FailureLine(base, why).c_str(),
                        app ? app->ha_ErrorPen : 0);
  }
  // The host hangs the document it opens on hp_ScriptFile.
  if (!project->hp_ScriptFile && project->hp_OpenScript) host->OpenBuildScript(app, project, 0, 0);
  if (project->hp_ScriptFile) host->RefreshDocument(app, project, project->hp_ScriptFile);
  return 0;
}

}  // namespace vendral
