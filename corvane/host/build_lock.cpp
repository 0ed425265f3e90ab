/*
 * Takes a lock file beside the project file and turns a lock held elsewhere into a refusal text.
 */
#include "corvane/host/build_lock.h"

#include <unistd.h>

#include <cerrno>

#include "corvane/paths/host_path.h"
#include "corvane/paths/host_path_text.h"

namespace corvane {

bool BuildLock::Take(const std::string& projectPath, std::string& refusal) {
  std::string file;
  if (!dos::FollowLinks(dos::ToHostPath(projectPath), file)) return true;
  // For /p/app.prj the lock file is /p/.app.prj.build.
  const std::string lockPath =
      dos::HostJoin(dos::HostParent(file), "." + file.substr(file.rfind('/') + 1) + ".build");
  if (lock_.Acquire(lockPath, false)) {
    lock_.Note(std::to_string(getpid()));
    return true;
  }
  // Only EWOULDBLOCK means another holder; read errno before any further call can change it.
  if (errno != EWOULDBLOCK) return true;
  const std::string holder = dos::LockFile::ReadNote(lockPath);
  refusal = "a build of this project is already running";
  if (!holder.empty()) refusal += " (process " + holder + ")";
  refusal += "; try again when it has finished";
  return false;
}

}  // namespace corvane
