#include "corvane/dos/dos_lock.h"

#include <sys/stat.h>

#include <memory>

#include "corvane/dos/dos_error.h"
#include "corvane/paths/host_path.h"
#include "corvane/paths/host_path_text.h"

namespace corvane::dos {

namespace {

DosLock* NewLock(std::string hostPath, int32_t mode) {
  auto lock = std::make_unique<DosLock>();
  lock->dl_HostPath = std::move(hostPath);
  lock->dl_Mode = mode;
  return lock.release();
}

// Through a link to its target; a dangling link is itself.
bool Identity(const std::string& path, struct stat& st) {
  return stat(path.c_str(), &st) == 0 || lstat(path.c_str(), &st) == 0;
}

}  // namespace

std::string NormaliseHostPath(const std::string& hostPath) {
  return NormalHostPath(hostPath, CurrentHostDir());
}

DosLock* Lock(const std::string& name, int32_t mode) {
  return LockHostPath(ToHostPath(name), mode);
}

DosLock* LockHostPath(const std::string& hostPath, int32_t mode) {
  std::string path = NormaliseHostPath(hostPath);
  struct stat st {};
  if (lstat(path.c_str(), &st) != 0) {
    SetIoErrFromErrno();
    return nullptr;
  }
  return NewLock(std::move(path), mode);
}

void UnLock(DosLock* lock) {
  delete lock;
}

DosLock* DupLock(DosLock* lock) {
  if (lock == nullptr) {
    return nullptr;
  }
  return NewLock(lock->dl_HostPath, SHARED_LOCK);
}

DosLock* ParentDir(DosLock* lock) {
  if (lock == nullptr) {
    SetIoErr(ERROR_INVALID_LOCK);
    return nullptr;
  }
  if (lock->dl_HostPath == "/") {
    SetIoErr(0);
    return nullptr;
  }
  return NewLock(HostParent(lock->dl_HostPath), SHARED_LOCK);
}

bool SameLock(DosLock* a, DosLock* b) {
  if (a == nullptr || b == nullptr) {
    return a == b;
  }
  struct stat sa {};
  struct stat sb {};
  return Identity(a->dl_HostPath, sa) && Identity(b->dl_HostPath, sb) && sa.st_dev == sb.st_dev &&
         sa.st_ino == sb.st_ino;
}

bool NameFromLock(DosLock* lock, std::string& name) {
  if (lock == nullptr) {
    SetIoErr(ERROR_INVALID_LOCK);
    return false;
  }
  name = ToAmigaDosPath(lock->dl_HostPath);
  return true;
}

}  // namespace corvane::dos
