// Advisory locks held through lock files, between processes as well as
// threads. A lock file exists only while its lock is held: the holder
// removes it on release, and a waiter that finds it gone tries again.
#pragma once

#include <string>

namespace corvane::dos {

class LockFile {
 public:
  LockFile() = default;
  ~LockFile() { Release(); }
  LockFile(const LockFile&) = delete;
  LockFile& operator=(const LockFile&) = delete;
  LockFile(LockFile&& other) noexcept;
  LockFile& operator=(LockFile&& other) noexcept;

  // Takes the lock on hostPath, waiting for another holder when wait is
  // set. False with errno set: EWOULDBLOCK when it is held and not waited
  // for, else why the lock file could not be made.
  bool Acquire(const std::string& hostPath, bool wait);
  // Removes the lock file and frees the lock; nothing when not held.
  void Release();
  bool held() const { return fd_ >= 0; }
  // While held: a short note in the lock file (who holds it), for those
  // who are refused.
  void Note(const std::string& text);
  // The note in the lock file at hostPath; empty when there is none.
  static std::string ReadNote(const std::string& hostPath);

 private:
  int fd_ = -1;
  std::string path_;
};

// The file a chain of symbolic links ends at: the path itself when it is no
// link, the name a link points at when that does not exist. Directories on
// the way are left as written. False (errno ELOOP) for a chain too long.
bool FollowLinks(const std::string& hostPath, std::string& target);

}  // namespace corvane::dos
