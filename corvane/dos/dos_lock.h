// Locks: a lock names an object by its resolved host path. A lock on a
// soft link names the link itself (Examine reports the link); directory
// operations through it reach the target. Shared and exclusive locks are
// not enforced against each other.
#pragma once

#include <cstdint>
#include <string>

#include "host/dos.h"

struct DosLock {
  std::string dl_HostPath;  // absolute, normalised, no trailing '/'
  int32_t dl_Mode = SHARED_LOCK;
};

namespace corvane::dos {

// Fails with ERROR_OBJECT_NOT_FOUND when nothing is there.
DosLock* Lock(const std::string& name, int32_t mode);
DosLock* LockHostPath(const std::string& hostPath, int32_t mode);
void UnLock(DosLock* lock);
DosLock* DupLock(DosLock* lock);
// None with IoErr 0 for "/", the root of everything.
DosLock* ParentDir(DosLock* lock);
// Same device and inode, seen through links.
bool SameLock(DosLock* a, DosLock* b);
bool NameFromLock(DosLock* lock, std::string& name);

// The normal form of a host path (see NormalHostPath); a relative one is
// taken from the thread's current directory.
std::string NormaliseHostPath(const std::string& hostPath);

}  // namespace corvane::dos
