// The command runner behind the dos layer's SystemCommand calls: AmigaDOS
// command lines run on Linux.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "corvane/dos/command_runner.h"
#include "corvane/process/command_env.h"

namespace corvane::process {

// Built-in commands and scripts run on the calling thread (Run) or on a
// thread of their own (RunAsync); any other command is a program started
// directly, never through a shell, in its own process group.
class Runner final : public dos::CommandRunner {
 public:
  // faultText gives the AmigaDOS text of an error code, for "why" and the
  // commands' messages; none: the dos layer's texts.
  explicit Runner(FaultTextFn faultText = {});
  // Breaks whatever is still running and waits for it; handles nobody
  // waited for are freed.
  ~Runner() override;
  Runner(const Runner&) = delete;
  Runner& operator=(const Runner&) = delete;

  int32_t Run(const std::string& command, const RunOptions& options) override;
  DosProcess* RunAsync(const std::string& command, const RunOptions& options) override;
  DosProcess* Find(const std::string& name) override;
  // SIGBREAKF_CTRL_C stops a built-in or script at its next command (rc 20,
  // "***Break") and sends SIGINT to the group of the program it runs.
  void Signal(DosProcess* process, uint32_t signals) override;
  // May also be called from the process's own ro_OnExit.
  int32_t Wait(DosProcess* process) override;

  // The return code and error code of the last command the calling thread
  // ran through Run: what "why" explains. Run also sets the dos layer's
  // IoErr to that error code.
  static CommandResult LastResult();

 private:
  FaultTextFn faultText_;
  std::mutex mutex_;
  std::vector<std::unique_ptr<DosProcess>> processes_;  // started, not yet waited for
};

}  // namespace corvane::process
