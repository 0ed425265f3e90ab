#include "main/compiler/WriteMakefile.h"

#include <cstdio>
#include <functional>

#include "frame/globals.h"
#include "main/GetBuildOptions/MakefileReader.h"
#include "main/compiler/MakefileOwner.h"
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
  CheckObjectNames(job, sourceCount);
  WriteHeader(job);
  WriteCustomIncludes(job);
  WriteObjects(job);
  WriteVariables(job);
  WriteGeneralRules(job);
  WriteTargetRules(job);
  WriteStandardRules(job, sourceCount);
  WriteCustomRules(job);
}

std::string Formatted(const char* format, const std::string& text) {
  char line[kPathSize * 2];
  std::snprintf(line, sizeof line, format, text.c_str());
  return line;
}

// A Makefile that someone else wrote goes only when the user says so; the
// question names the file as it is on disk, and its default keeps it.
bool MayReplace(MakefileJob& job, const std::string& path, std::string& shown) {
  if (OwnerOfMakefile(*IDOS, path) != MakefileOwner::kOther) return true;
  shown = path;
  if (DosLock* lock = IDOS->Lock(path, SHARED_LOCK)) {
    IDOS->NameFromLock(lock, shown);
    IDOS->UnLock(lock);
  }
  HostServices* host = job.host();
  const int32_t answer = host->ShowRequester(
      job.app(), "Corvane", Formatted(GetString(job.base(), msg::kForeignQuestion), shown).c_str(),
      GetString(job.base(), msg::kForeignButtons), host->MainWindow(job.app()), REQ_QUESTION);
  return answer == 1;
}

// The new Makefile goes to a file of this generation's own beside it and
// takes its place only when all of it was written, so a failure leaves the
// old one as it was, and generations side by side leave one whole Makefile.
// fill makes the text, and answers false when it must not be written.
bool WriteFile(MakefileJob& job, const std::string& path, const std::function<bool()>& fill) {
  DosFile* file = IDOS->OpenReplacement(path);
  if (!file) return false;
  bool written = false;
  try {
    if (fill()) written = IDOS->FPuts(file, job.out());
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
  WriteProjectMakefile(self, app, project);
  return 0;
}

bool WriteProjectMakefile(PluginInterface* self, HostApp* app, HostProject* project) {
  if (!self || !project) return false;
  LibraryBase* base = BaseOf(self);
  HostServices* host = base->lb_IHost;
  static const PluginData kNoSettings;
  const PluginData& data = project->hp_PluginData ? *project->hp_PluginData : kNoSettings;
  const int32_t errorPen = app ? app->ha_ErrorPen : 0;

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
    // Said why, when the text was made but must not be written.
    bool declined = false;
    auto fill = [&] {
      WriteSections(job, sourceCount);
      std::string kept;
      if (!job.Refusal().empty()) {
        host->AddOutputLine(app, project, nullptr, job.Refusal().c_str(), errorPen);
      } else if (!MayReplace(job, path, kept)) {
        host->AddOutputLine(app, project, nullptr,
                            Formatted(GetString(base, msg::kForeignKept), kept).c_str(), errorPen);
      } else {
        return true;
      }
      declined = true;
      return false;
    };
    written = named && WriteFile(job, path, fill);
    if (named && !written) why = IDOS->IoErr();
    if (!written && !declined) {
      host->AddOutputLine(app, project, nullptr, FailureLine(base, why).c_str(), errorPen);
    }
    FreeVariables(app, &job.variables());
  }

  if (written) {
    host->SetCommandEnabled(app, 0x36, 1);
    project->hp_Flags &= ~PRJF_MAKESTALE;
    if (HostFile* document = project->hp_ScriptFile) {
      host->ReloadDocument(app, project, document, 0);
      self->ScanSource(self, app, project, document, document != project->hp_CurrentFile);
    }
  }
  // The host hangs the document it opens on hp_ScriptFile.
  if (!project->hp_ScriptFile && project->hp_OpenScript) host->OpenBuildScript(app, project, 0, 0);
  if (project->hp_ScriptFile) host->RefreshDocument(app, project, project->hp_ScriptFile);
  return written;
}

}  // namespace vendral
