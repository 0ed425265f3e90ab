#include "corvane/dos/current_dir.h"

#include <string>

#include "corvane/paths/host_path.h"

namespace corvane::dos {

namespace {

// The lock last given to CurrentDir on this thread and the directory it
// named then. Never dereferenced: the caller may have freed it meanwhile.
thread_local DosLock* tl_givenLock = nullptr;
thread_local std::string tl_givenDir;

}  // namespace

DosLock* CurrentDir(DosLock* lock) {
  const std::string previousDir = CurrentHostDirIsSet() ? CurrentHostDir() : std::string();
  DosLock* previous = nullptr;
  if (tl_givenLock != nullptr && tl_givenDir == previousDir) {
    previous = tl_givenLock;
  } else if (!previousDir.empty()) {
    previous = LockHostPath(previousDir, SHARED_LOCK);
  }
  SetCurrentHostDir(lock != nullptr ? lock->dl_HostPath : std::string());
  tl_givenLock = lock;
  tl_givenDir = CurrentHostDirIsSet() ? CurrentHostDir() : std::string();
  return previous;
}

}  // namespace corvane::dos
