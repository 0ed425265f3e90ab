// The corvane program run as a user runs it, for tests of what happens
// between processes: several at once, one after another, on one project.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace testsupport {

struct CorvaneRun {
  int status = -1;  // exit status; -1 when it did not exit normally
  std::string out;
  std::string err;
};

// corvane started in dir with its configuration in configDir (NO_COLOR set,
// standard input empty); Finish waits for it.
class CorvaneProcess {
 public:
  CorvaneProcess(const std::vector<std::string>& args, const std::string& dir,
                 const std::string& configDir);
  ~CorvaneProcess();
  CorvaneProcess(const CorvaneProcess&) = delete;
  CorvaneProcess& operator=(const CorvaneProcess&) = delete;
  bool started() const { return pid_ > 0; }
  CorvaneRun Finish();

 private:
  pid_t pid_ = -1;
  std::string outPath_;
  std::string errPath_;
};

// Runs corvane to its end.
CorvaneRun RunCorvane(const std::vector<std::string>& args, const std::string& dir,
                      const std::string& configDir);

}  // namespace testsupport
