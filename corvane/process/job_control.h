// The break flag of a running command and the program it is waiting for,
// so a break can reach that program's process group.
#pragma once

#include <sys/types.h>

#include <atomic>
#include <mutex>

namespace corvane::process {

class JobControl {
 public:
  // Sets the flag and sends SIGINT to the running program's group.
  void Break();
  bool Broken() const { return broken_.load(); }

  // A program was started in its own group (its pid is the group id). A
  // break that came first reaches it at once.
  void ProgramStarted(pid_t group);
  // Called before the program is reaped, so its group id is never signalled
  // after it may have been reused.
  void ProgramEnding();

 private:
  std::atomic<bool> broken_{false};
  std::mutex mutex_;
  pid_t group_ = 0;
};

}  // namespace corvane::process
