#include "corvane/host/edit_lock.h"

#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "corvane/paths/host_path.h"
#include "corvane/paths/host_path_text.h"

namespace corvane {

namespace {

constexpr std::chrono::milliseconds kQuietWait{1000};
constexpr std::chrono::milliseconds kPoll{10};

}  // namespace

bool EditLock::LockPath(const std::string& projectPath, std::string& lockPath) {
  std::string file;
  if (!dos::FollowLinks(dos::ToHostPath(projectPath), file)) return false;
  lockPath = dos::HostJoin(dos::HostParent(file), "." + file.substr(file.rfind('/') + 1) + ".edit");
  return true;
}

void EditLock::Take(const std::string& projectPath, const std::string& holder,
                    const std::function<void(const std::string&)>& waiting) {
  taken_ = true;
  std::string lockPath;
  if (!LockPath(projectPath, lockPath)) return;
  // Changes take a moment: a short wait goes untold.
  const auto told = std::chrono::steady_clock::now() + kQuietWait;
  while (!lock_.Acquire(lockPath, false)) {
    if (errno != EWOULDBLOCK) return;
    if (std::chrono::steady_clock::now() < told) {
      std::this_thread::sleep_for(kPoll);
      continue;
    }
    if (waiting) waiting(dos::LockFile::ReadNote(lockPath));
    if (!lock_.Acquire(lockPath, true)) return;
    break;
  }
  lock_.Note(holder);
}

bool EditLock::TryTake(const std::string& projectPath, const std::string& holder) {
  std::string lockPath;
  if (!LockPath(projectPath, lockPath)) return true;
  if (!lock_.Acquire(lockPath, false)) return errno != EWOULDBLOCK;
  lock_.Note(holder);
  return true;
}

ProjectFileState StateOfProjectFile(const std::string& projectPath) {
  ProjectFileState state;
  struct stat info {};
  if (stat(dos::ToHostPath(projectPath).c_str(), &info) != 0) return state;
  state.exists = true;
  state.device = static_cast<uint64_t>(info.st_dev);
  state.inode = static_cast<uint64_t>(info.st_ino);
  state.size = static_cast<int64_t>(info.st_size);
  state.modified = static_cast<int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
  return state;
}

}  // namespace corvane
