// What the dos layer asks of the command runner. Implemented in corvane/process.
#pragma once

#include <cstdint>
#include <string>

#include "host/dos.h"

namespace corvane::dos {

class CommandRunner {
 public:
  virtual ~CommandRunner() = default;
  // Runs a command line to its end; its return code, or -1 when it could not start.
  virtual int32_t Run(const std::string& command, const RunOptions& options) = 0;
  // Starts a command line; none when it could not start.
  virtual DosProcess* RunAsync(const std::string& command, const RunOptions& options) = 0;
  // A started command that is still running, by its ro_Name.
  virtual DosProcess* Find(const std::string& name) = 0;
  // SIGBREAKF_CTRL_C interrupts the command.
  virtual void Signal(DosProcess* process, uint32_t signals) = 0;
  // Waits for the end, frees the handle, answers the return code.
  virtual int32_t Wait(DosProcess* process) = 0;
};

}  // namespace corvane::dos
