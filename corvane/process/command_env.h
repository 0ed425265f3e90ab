// What a command runs with: its streams, the shell whose return codes it
// sets, and the job a break arrives through.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "corvane/process/job_control.h"
#include "corvane/process/stream_io.h"
#include "host/dos.h"

namespace corvane::process {

using FaultTextFn = std::function<std::string(int32_t)>;

// AmigaDOS codes host/dos.h does not name.
constexpr int32_t ERROR_REQUIRED_ARG_MISSING = 116;
constexpr int32_t ERROR_TOO_MANY_ARGS = 118;
constexpr int32_t ERROR_FILE_NOT_OBJECT = 121;  // "file is not executable"

// How a command ended: its return code and the AmigaDOS error code (0: none).
struct CommandResult {
  int32_t rc = RETURN_OK;
  int32_t error = 0;
};

// One AmigaDOS shell: a script, or the calling thread outside scripts.
struct ShellState {
  int32_t lastRc = RETURN_OK;
  int32_t lastError = 0;
  int32_t failLevel = RETURN_ERROR;
};

struct CommandEnv {
  int in = -1;
  int out = -1;
  int err = -1;
  ShellState* shell = nullptr;
  JobControl* job = nullptr;
  const FaultTextFn* faultText = nullptr;
  int scriptDepth = 0;  // scripts started from scripts

  void Out(std::string_view text) const { WriteAll(out, text); }
  void Err(std::string_view text) const { WriteAll(err, text); }
  std::string Fault(int32_t code) const { return (*faultText)(code); }
  bool Broken() const { return job && job->Broken(); }

  // "name: object not found" on the error stream; the result of a failure.
  CommandResult Fail(const std::string& name, int32_t code, int32_t rc = RETURN_FAIL) const {
    Err(name + ": " + Fault(code) + "\n");
    return {rc, code};
  }
  // "***Break", as AmigaDOS commands print when they stop on a break.
  CommandResult BreakResult() const {
    Err(Fault(ERROR_BREAK) + "\n");
    return {RETURN_FAIL, ERROR_BREAK};
  }
};

}  // namespace corvane::process
