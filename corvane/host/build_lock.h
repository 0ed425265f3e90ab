// One build of a project at a time, also across processes: what the
// project's build-process field does within one host, a lock file beside
// the project file does between hosts. Held from Take until the object goes.
#pragma once

#include <string>

#include "corvane/dos/file_lock.h"

namespace corvane {

class BuildLock {
 public:
  // Takes the lock of the project file (AmigaDOS path; for a link, of the
  // file it names). False, with the reason in refusal, while another build
  // of it runs. Where no lock file can be made (a directory one may not
  // write), the build goes on without one.
  bool Take(const std::string& projectPath, std::string& refusal);

 private:
  dos::LockFile lock_;
};

}  // namespace corvane
