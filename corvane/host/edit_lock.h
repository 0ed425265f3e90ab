// Changes to a project file by one command at a time, also across
// processes. Every save replaces the whole file, so two commands that each
// read the project, change it and save it at the same moment would keep
// only the later one's change while both report success. A command that
// changes the project holds this lock from before it reads the file until
// it has saved; a lock file beside the project file (for a link, beside the
// file it names) does it between processes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "corvane/dos/file_lock.h"

namespace corvane {

class EditLock {
 public:
  // Takes the lock of the project file (AmigaDOS path), waiting while
  // another command holds it; when that lasts longer than a moment, waiting
  // is told who it is (empty when unknown). holder is what others are told
  // of this command. Where no lock file can be made (a directory one may not
  // write), the command goes on without one: its save cannot succeed there
  // either.
  void Take(const std::string& projectPath, const std::string& holder,
            const std::function<void(const std::string&)>& waiting);
  // The same without waiting: false while another command holds it.
  bool TryTake(const std::string& projectPath, const std::string& holder);
  // Whether Take was called: the command changes the project, held or not.
  bool taken() const { return taken_; }

 private:
  static bool LockPath(const std::string& projectPath, std::string& lockPath);

  dos::LockFile lock_;
  bool taken_ = false;
};

// What a project file was when a command read it. A save replaces the file
// with a new one, so another command's save always shows as a change.
struct ProjectFileState {
  bool exists = false;
  uint64_t device = 0;
  uint64_t inode = 0;
  int64_t size = 0;
  int64_t modified = 0;  // nanoseconds
  bool operator==(const ProjectFileState&) const = default;
};

// The state of the project file (AmigaDOS path; for a link, of the file it names).
ProjectFileState StateOfProjectFile(const std::string& projectPath);

}  // namespace corvane
