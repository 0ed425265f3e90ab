#include "corvane/process/job_control.h"

#include <signal.h>

namespace corvane::process {

void JobControl::Break() {
  std::lock_guard lock(mutex_);
  broken_ = true;
  if (group_ > 0) kill(-group_, SIGINT);
}

void JobControl::ProgramStarted(pid_t group) {
  std::lock_guard lock(mutex_);
  group_ = group;
  if (broken_) kill(-group_, SIGINT);
}

void JobControl::ProgramEnding() {
  std::lock_guard lock(mutex_);
  group_ = 0;
}

}  // namespace corvane::process
