#include "main/compiler/build_process.h"

#include <strings.h>

#include <cstring>

#include "frame/globals.h"
#include "main/compiler/MakeQuoting.h"
#include "main/compiler/build_state.h"
#include "main/compiler/build_strings.h"

namespace vendral {

namespace {

constexpr size_t kLineSize = 2048;
constexpr size_t kStreamNameSize = 120;
constexpr int32_t kIdleTicks = 2;
constexpr int32_t kIdlePassesAfterExit = 5;
constexpr int32_t kYes = 1;
constexpr int32_t kForget = 2;

void Append(std::string& line, const std::string& text) {
  line += text;
  if (line.size() > kLineSize - 1) line.resize(kLineSize - 1);
}

void WaitForLauncher(MakeData* data) {
  std::unique_lock lock(data->md_StartLock);
  data->md_StartSignal.wait(lock, [data] { return data->md_Started; });
}

// The Makefile as the builder is to read it. The plug-in finds files
// whatever the case of their names, make does not: the name is spelt as
// the file on disk spells it, so both read the same file.
std::string MakefileArgument(BuildRun& run) {
  HostProject* project = run.project;
  std::string name = project->hp_MakefileName;
  std::string path = project->hp_Directory;
  ExamineData data;
  if (IDOS->AddPart(path, name, kLineSize) && IDOS->ExamineObject(path, data) &&
      !data.ed_Name.empty()) {
    name = name.substr(0, IDOS->FilePart(name)) + data.ed_Name;
  }
  char converted[kLineSize];
  if (!run.plugin->ToUnixPath(run.plugin, name.c_str(), converted, sizeof converted)) return "";
  return AmigaDosArgument(converted);
}

void MakeArguments(BuildRun& run) {
  HostProject* project = run.project;
  uint64_t& flags = project->hp_Flags;
  if (!project->hp_MakefileName.empty()) Append(run.arguments, MakefileArgument(run));
  if (flags & PRJF_CLEAN) {
    Append(run.arguments, " clean");
  } else {
    if ((flags & PRJF_FULLPENDING) && !(flags & PRJF_BUILDALL)) {
      int32_t answer = run.host->ShowRequester(run.app, "Corvane",
                                               GetHostString(run.base, msg::kRebuildQuestion),
                                               GetHostString(run.base, msg::kRebuildButtons),
                                               run.host->MainWindow(run.app), REQ_QUESTION);
      if (answer == kYes) flags |= PRJF_BUILDALL;
      if (answer == kForget) flags &= ~PRJF_FULLPENDING;
    }
    if (flags & PRJF_BUILDALL) Append(run.arguments, " -B");
    if (flags & PRJF_OPTIONS) {
      Append(run.arguments, " ");
      Append(run.arguments, run.data->md_Options.value_or(""));
      flags &= ~PRJF_OPTIONS;
    }
  }
  if (flags & PRJF_BUILDALL) Output(run, GetString(run.base, msg::kBuildingAll), 0);
  run.commandLine = project->hp_Builder + " " + run.arguments;
  if (run.commandLine.size() > kLineSize - 1) run.commandLine.resize(kLineSize - 1);
}

bool OpenStreams(BuildRun& run) {
  char first[kStreamNameSize] = {}, second[kStreamNameSize] = {};
  run.app->ha_MainWindow.mw_Flags |= MWF_BUSY;
  bool opened = run.host->OpenBuildStream(&run.readEnd, &run.builderOutput, first, sizeof first) &&
                run.host->OpenBuildStream(&run.builderInput, &run.writeEnd, second, sizeof second);
  if (!opened) {
    for (DosFile* stream : {run.readEnd, run.builderOutput, run.builderInput, run.writeEnd}) {
      if (stream) IDOS->Close(stream);
    }
    run.readEnd = run.builderOutput = run.builderInput = run.writeEnd = nullptr;
    Output(run, GetString(run.base, msg::kStreamFailed), run.app->ha_ErrorPen);
    return false;
  }
  run.streamsOpen = true;
  return true;
}

// The builder's own ends are the builder's alone once it runs, so the
// output ends when the builder and what it started are done.
void CloseBuilderEnds(BuildRun& run) {
  if (run.builderInput) IDOS->Close(run.builderInput);
  if (run.builderOutput) IDOS->Close(run.builderOutput);
  run.builderInput = run.builderOutput = nullptr;
}

bool StartBuilder(BuildRun& run) {
  RunOptions options;
  options.ro_Input = run.builderInput;
  options.ro_Output = run.builderOutput;
  options.ro_Error = run.builderOutput;
  options.ro_StackSize = run.project->hp_StackSize;
  options.ro_Priority = -20;
  options.ro_Name = run.project->hp_Builder;
  run.builderRunning = std::make_shared<std::atomic<bool>>(true);
  options.ro_OnExit = [running = run.builderRunning](int32_t) { *running = false; };
  run.builder = IDOS->SystemCommandAsync(run.commandLine, options);
  CloseBuilderEnds(run);
  run.builderStarted = run.builder != nullptr;
  return run.builderStarted;
}

void PassBreak(BuildRun& run) {
  if (!(IDOS->CheckSignal(SIGBREAKF_CTRL_C, false) & SIGBREAKF_CTRL_C)) return;
  if (run.builder && *run.builderRunning) {
    IDOS->Signal(run.builder, SIGBREAKF_CTRL_C);
    run.aborted = true;
  }
}

// Reads the builder's output as it comes until the builder has ended and
// nothing more arrives. A silent builder is waited for however long it
// takes; the break signal is the way to stop it.
void ReadOutput(BuildRun& run) {
  char line[kLineSize];
  int idle = 0;
  while (true) {
    PassBreak(run);
    int64_t waiting = IDOS->BytesWaiting(run.readEnd);
    if (waiting > 0) {
      idle = 0;
      // The lines already waiting are read without asking again: a question
      // per line was a system call per line.
      bool ended = false;
      while (waiting > 0 && !ended) {
        ended = !IDOS->FGets(run.readEnd, line, sizeof line);
        if (ended) break;
        waiting -= static_cast<int64_t>(std::strlen(line));
        HandleLine(run, line);
        PassBreak(run);
      }
      if (ended) break;
      continue;
    }
    if (waiting < 0) break;
    IDOS->Delay(kIdleTicks);
    if (!*run.builderRunning && ++idle > kIdlePassesAfterExit) break;
  }
}

void CloseStreams(BuildRun& run) {
  if (run.readEnd) IDOS->Close(run.readEnd);
  if (run.writeEnd) IDOS->Close(run.writeEnd);
  run.readEnd = run.writeEnd = nullptr;
  if (run.builder) run.builderResult = IDOS->WaitProcess(run.builder);
  run.builder = nullptr;
  if (run.log) {
    IDOS->Close(run.log);
    run.log = nullptr;
  }
}

}  // namespace

void Output(BuildRun& run, const std::string& text, int32_t pen, InfoNode* info) {
  run.host->AddOutputLine(run.app, run.project, info, text.c_str(), pen);
}

int32_t RunBuildProcess(MakeData* data) {
  WaitForLauncher(data);
  BuildRun run;
  run.data = data;
  run.base = data->md_LibBase;
  run.host = run.base->lb_IHost;
  run.app = data->md_App;
  run.project = data->md_Project;
  if (!run.app || !run.project) {
    run.host->SetBuildState(run.app, run.project, 0);
    delete data;
    return 20;
  }
  run.plugin = run.project->hp_Plugin ? run.project->hp_Plugin : data->md_Interface;
  run.settings = run.project->hp_PluginData;
  if (run.settings) {
    run.savedCompilerType = run.settings->pd_CompilerType;
    const std::string& compiler = run.project->hp_Compiler;
    if (strcasecmp(compiler.c_str() + IDOS->FilePart(compiler), "gcc") == 0) {
      run.settings->pd_CompilerType = CT_GCC;
    }
  }
  run.host->SetBuildState(run.app, run.project, 1);
  IDOS->DateStampNow(run.start);
  run.host->SetProjectState(run.app, run.project, 3);

  // The builder runs where the project lives.
  DosLock* home = IDOS->Lock(run.project->hp_Directory, SHARED_LOCK);
  DosLock* before = home ? IDOS->CurrentDir(home) : nullptr;

  MakeArguments(run);
  if (OpenStreams(run)) {
    if (StartBuilder(run)) {
      ReadOutput(run);
    }
    CloseStreams(run);
    FinishBuild(run);
  }
  EndBuild(run);
  // The thread ends here: back to the start directory, both locks freed.
  if (home) {
    IDOS->CurrentDir(nullptr);
    IDOS->UnLock(home);
    if (before) IDOS->UnLock(before);
  }
  return 0;
}

}  // namespace vendral
