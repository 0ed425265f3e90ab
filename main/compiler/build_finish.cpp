// The end of a build: what it came to, how long it took, and telling the user.
#include <cstdarg>
#include <cstdio>

#include "frame/globals.h"
#include "main/compiler/MakeQuoting.h"
#include "main/compiler/build_state.h"
#include "main/compiler/build_strings.h"

namespace vendral {

namespace {

constexpr size_t kLineSize = 2048;
constexpr int32_t kRunCommand = 39;
constexpr int32_t kDebugCommand = 40;
constexpr const char* kVersionFile = "T:ver";

std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Format(const char* format, ...) {
  char text[kLineSize];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  return text;
}

void VersionLine(BuildRun& run) {
  std::string target = run.host->GetTargetName(run.project);
  if (target.empty()) return;
  if (target.find("$(") != std::string::npos) {
    target = ExpandTargetName(run, target);
    if (target.empty()) return;
  }
  if (!run.host->FileExists(target.c_str()) || run.warnings != 0 || run.errors != 0) return;
  std::string command = "version " + AmigaDosQuoted(target) + " file full >" + kVersionFile;
  // A program without a version string is no news for the build output.
  RunOptions options;
  options.ro_Error = IDOS->Open("NIL:", MODE_NEWFILE);
  int32_t rc = IDOS->SystemCommand(command, options);
  if (options.ro_Error) IDOS->Close(options.ro_Error);
  if (rc == 0) {
    if (DosFile* file = IDOS->Open(kVersionFile, MODE_OLDFILE)) {
      char line[kLineSize];
      if (IDOS->FGets(file, line, sizeof line)) {
        std::string text = line;
        while (!text.empty() && static_cast<unsigned char>(text.back()) < 0x21) text.pop_back();
        Output(run, text, run.app->ha_NormalPen);
      }
      IDOS->Close(file);
    }
  }
  IDOS->DeleteFile(kVersionFile);
}

void Summary(BuildRun& run) {
  HostProject* project = run.project;
  uint64_t& flags = project->hp_Flags;
  run.completionLine = Format(GetString(run.base, msg::kComplete), project->hp_Name.c_str(),
                              project->hp_MakefileName.c_str(), run.warnings, run.errors);
  Output(run, run.completionLine, 0);
  if ((flags & PRJF_LOG) && run.host->FileExists(project->hp_LogFile.c_str())) {
    Output(run, Format(GetString(run.base, msg::kLogCreated), project->hp_LogFile.c_str()),
           run.app->ha_NormalPen);
  }
  flags &= ~PRJF_CLEAN;
  int32_t resultPen = run.app->ha_NormalPen;
  bool clean = run.warnings == 0 && run.errors == 0;
  if (clean) {
    if (flags & PRJF_BUILDALL) flags &= ~PRJF_FULLPENDING;
    run.host->SetCommandEnabled(run.app, kRunCommand, 1);
    run.host->SetCommandEnabled(run.app, kDebugCommand, project->hp_DebugSetting ? 1 : 0);
  } else {
    if (flags & PRJF_BUILDALL) flags |= PRJF_FULLPENDING;
    if (run.warnings) resultPen = run.app->ha_WarningPen;
    if (run.errors) resultPen = run.app->ha_ErrorPen;
  }
  if (run.app->ha_CurrentProject != project) run.host->SetTabPen(run.app, project, resultPen);
  run.host->RefreshProjectTab(run.app, project, 1);
  flags &= ~PRJF_BUILDALL;
  if (clean) Output(run, GetString(run.base, msg::kUpToDate), 0);
}

std::string Plural(long n) {
  return n == 1 ? "" : "s";
}

void Elapsed(BuildRun& run) {
  DateStamp end;
  IDOS->DateStampNow(end);
  long ticks = (static_cast<long>(end.ds_Days - run.start.ds_Days) * 24 * 60 +
                (end.ds_Minute - run.start.ds_Minute)) *
                   60 * TICKS_PER_SECOND +
               (end.ds_Tick - run.start.ds_Tick);
  if (ticks < 0) return;
  long minutesTotal = (ticks / (60 * TICKS_PER_SECOND)) % (24 * 60);
  long hours = minutesTotal / 60;
  long minutes = minutesTotal % 60;
  long seconds = (ticks % (60 * TICKS_PER_SECOND)) / TICKS_PER_SECOND;
  run.elapsedLine = Format(GetString(run.base, msg::kElapsed), hours, Plural(hours).c_str(),
                           minutes, Plural(minutes).c_str(), seconds, Plural(seconds).c_str());
  Output(run, run.elapsedLine, 1);
}

void Tell(BuildRun& run, bool shown) {
  HostApp* app = run.app;
  HostServices* host = run.host;
  if (run.project->hp_RebootMode != 0 && shown && run.warnings == 0 && run.errors == 0 &&
      host->IsIDEActive(app)) {
    host->RebootAfterBuild(app, run.project);
  }
  if (app->ha_MainWindow.mw_Flags & MWF_BUILDSOUNDS) {
    const std::string& sound = run.errors     ? app->ha_MainWindow.mw_Sounds[2]
                               : run.warnings ? app->ha_MainWindow.mw_Sounds[1]
                                              : app->ha_MainWindow.mw_Sounds[0];
    if (!sound.empty()) host->PlaySound(app, sound.c_str());
  }
  bool active = host->IsIDEActive(app);
  if (!active || !shown) {
    std::string screen = "FRONT";
    if (host->GetFrontScreen() == app->ha_ScreenName && !shown) screen = app->ha_ScreenName;
    std::string text = run.completionLine.substr(0, 255) + "\n\n" + run.elapsedLine;
    if (text.size() > 511) text.resize(511);
    char command[kLineSize];
    if (!active) {
      std::snprintf(command, sizeof command, "%s TOFRONT", app->ha_RexxPort.c_str());
    } else {
      std::snprintf(command, sizeof command, "%s PROJECTTOFRONT %p", app->ha_RexxPort.c_str(),
                    static_cast<void*>(run.project));
    }
    host->Notify(app, screen.c_str(), text.c_str(), command);
  }
  if (run.errors || run.warnings) host->ShowBuildOutput(app, 1);
}

}  // namespace

void FinishBuild(BuildRun& run) {
  if (run.aborted) {
    Output(run, GetHostString(run.base, msg::kAborted), run.app->ha_ErrorPen);
    ++run.errors;
  }
  // The builder's return code decides: a builder that failed without a
  // line that said so (make stopping on a Makefile it cannot read, say)
  // did not build the project.
  if (run.errors == 0 && (!run.builderStarted || run.builderResult != 0)) {
    const std::string why =
        run.builderStarted
            ? Format(GetString(run.base, msg::kBuilderFailed), static_cast<long>(run.builderResult))
            : Format(GetString(run.base, msg::kBuilderNotStarted), run.commandLine.c_str());
    Output(run, why, run.app->ha_ErrorPen);
    ++run.errors;
  }
  VersionLine(run);
  Summary(run);
}

void EndBuild(BuildRun& run) {
  HostProject* project = run.project;
  if (run.settings) run.settings->pd_CompilerType = run.savedCompilerType;
  project->hp_BuildProcess = nullptr;
  bool shown = run.app->ha_CurrentProject == project;
  if (shown) {
    run.host->SetBuildState(run.app, project, 0);
    run.host->BuildFinished(run.app, project);
  }
  delete run.data;
  run.data = nullptr;
  run.app->ha_MainWindow.mw_Flags &= ~MWF_BUSY;
  Elapsed(run);
  Tell(run, shown);
}

}  // namespace vendral
