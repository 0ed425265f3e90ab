#include "corvane/process/runner.h"

#include <algorithm>
#include <thread>
#include <utility>

#include "corvane/dos/dos_error.h"
#include "corvane/dos/dos_file.h"
#include "corvane/paths/host_path.h"
#include "corvane/process/command_line.h"
#include "corvane/process/shell.h"

// A command started by RunAsync.
struct DosProcess {
  std::string name;
  corvane::process::JobControl control;
  std::thread thread;
  // Both under the runner's mutex.
  bool running = true;
  int32_t rc = RETURN_FAIL;
};

namespace corvane::process {

namespace {

// The calling thread's shell outside scripts, so "why" can follow "copy".
thread_local ShellState tl_shell;

// The command's own copies of the streams it was given.
struct OwnedStreams {
  UniqueFd in;
  UniqueFd out;
  UniqueFd err;

  bool Open(const RunOptions& options) {
    in = DupStream(options.ro_Input, 0);
    out = DupStream(options.ro_Output, 1);
    if (options.ro_Error || !options.ro_Output) {
      err = DupStream(options.ro_Error, 2);
    } else if (out.Valid()) {
      err = DupFd(out.Get());
    }
    return in.Valid() && out.Valid() && err.Valid();
  }
};

CommandEnv MakeEnv(const OwnedStreams& streams, ShellState* shell, JobControl* job,
                   const FaultTextFn* faultText) {
  CommandEnv env;
  env.in = streams.in.Get();
  env.out = streams.out.Get();
  env.err = streams.err.Get();
  env.shell = shell;
  env.job = job;
  env.faultText = faultText;
  return env;
}

void NotifyExit(const std::function<void(int32_t)>& onExit, int32_t rc) {
  if (!onExit) return;
  try {
    onExit(rc);
  } catch (...) {
    // The caller's callback; nothing sensible to do with its failure here.
  }
}

}  // namespace

Runner::Runner(FaultTextFn faultText) : faultText_(std::move(faultText)) {
  if (!faultText_) faultText_ = [](int32_t code) { return dos::FaultText(code); };
}

Runner::~Runner() {
  std::vector<std::unique_ptr<DosProcess>> remaining;
  {
    std::lock_guard lock(mutex_);
    for (auto& process : processes_) process->control.Break();
    remaining = std::move(processes_);
  }
  for (auto& process : remaining) {
    if (process->thread.joinable()) process->thread.join();
  }
}

int32_t Runner::Run(const std::string& command, const RunOptions& options) {
  try {
    const CommandLine line = ParseCommandLine(command);
    if (line.Empty()) return -1;
    OwnedStreams streams;
    if (!streams.Open(options)) return -1;
    JobControl control;
    CommandEnv env = MakeEnv(streams, &tl_shell, &control, &faultText_);
    const CommandResult result = ExecuteLine(line, env);
    tl_shell.lastRc = result.rc;
    tl_shell.lastError = result.error;
    dos::SetIoErr(result.error);
    streams = OwnedStreams();
    NotifyExit(options.ro_OnExit, result.rc);
    return result.rc;
  } catch (...) {
    return -1;
  }
}

DosProcess* Runner::RunAsync(const std::string& command, const RunOptions& options) {
  try {
    CommandLine line = ParseCommandLine(command);
    if (line.Empty()) return nullptr;
    OwnedStreams streams;
    if (!streams.Open(options)) return nullptr;
    auto owned = std::make_unique<DosProcess>();
    owned->name = options.ro_Name;
    DosProcess* process = owned.get();

    // Held until the handle is complete; the job takes it once first.
    std::lock_guard lock(mutex_);
    processes_.push_back(std::move(owned));
    try {
      process->thread = std::thread(
          [this, process, line = std::move(line), streams = std::move(streams),
           directory = dos::CurrentHostDirIsSet() ? dos::CurrentHostDir() : std::string(),
           faultText = faultText_, onExit = options.ro_OnExit]() mutable {
            { std::lock_guard started(mutex_); }
            dos::SetCurrentHostDir(directory);  // new threads start in their creator's
            ShellState shell;
            CommandEnv env = MakeEnv(streams, &shell, &process->control, &faultText);
            CommandResult result{RETURN_FAIL, ERROR_NO_FREE_STORE};
            try {
              result = process->control.Broken() ? env.BreakResult() : ExecuteLine(line, env);
            } catch (...) {
              // result stays a failure
            }
            streams = OwnedStreams();  // readers of a pipe see its end now
            {
              std::lock_guard done(mutex_);
              process->rc = result.rc;
              process->running = false;
            }
            // The handle may be gone from here on: Wait may be called inside.
            NotifyExit(onExit, result.rc);
          });
    } catch (...) {
      processes_.pop_back();
      return nullptr;
    }
    return process;
  } catch (...) {
    return nullptr;
  }
}

DosProcess* Runner::Find(const std::string& name) {
  if (name.empty()) return nullptr;
  std::lock_guard lock(mutex_);
  for (auto it = processes_.rbegin(); it != processes_.rend(); ++it) {
    if ((*it)->running && (*it)->name == name) return it->get();
  }
  return nullptr;
}

void Runner::Signal(DosProcess* process, uint32_t signals) {
  if (!(signals & SIGBREAKF_CTRL_C)) return;
  std::lock_guard lock(mutex_);
  for (auto& known : processes_) {
    if (known.get() == process) known->control.Break();
  }
}

int32_t Runner::Wait(DosProcess* process) {
  std::unique_ptr<DosProcess> owned;
  {
    std::lock_guard lock(mutex_);
    auto it = std::find_if(processes_.begin(), processes_.end(),
                           [process](const auto& known) { return known.get() == process; });
    if (it == processes_.end()) return -1;
    owned = std::move(*it);
    processes_.erase(it);
  }
  if (owned->thread.joinable()) {
    if (owned->thread.get_id() == std::this_thread::get_id()) {
      owned->thread.detach();  // called from its own ro_OnExit; rc is already set
    } else {
      owned->thread.join();
    }
  }
  return owned->rc;
}

CommandResult Runner::LastResult() {
  return {tl_shell.lastRc, tl_shell.lastError};
}

}  // namespace corvane::process
