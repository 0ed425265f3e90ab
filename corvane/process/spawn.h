// Starting a program directly with its argument vector, never through a
// shell, and waiting for it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "corvane/process/job_control.h"

namespace corvane::process {

struct ChildStreams {
  int in = 0;
  int out = 1;
  int err = 2;
};

// Runs the program to its end in a process group of its own, so only a
// break sent through job reaches it. workDir empty: the process's. Answers
// the exit status (killed by a signal: 20), or -1 with startError set to
// the errno when it could not be started.
int32_t RunProgram(const std::string& path, const std::vector<std::string>& argv,
                   const ChildStreams& streams, const std::string& workDir, JobControl* job,
                   int& startError);

}  // namespace corvane::process
