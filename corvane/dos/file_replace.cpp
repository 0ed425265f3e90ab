#include "corvane/dos/file_replace.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <new>
#include <random>

#include "corvane/dos/dos_error.h"
#include "corvane/dos/file_lock.h"
#include "corvane/dos/file_stream.h"
#include "corvane/paths/host_path.h"
#include "corvane/paths/host_path_text.h"

namespace corvane::dos {

namespace {

constexpr mode_t kNewFileMode = 0666;  // narrowed by the umask
constexpr size_t kSuffixLength = 6;
constexpr int kCreateTries = 100;
constexpr char kSuffixLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

std::string RandomSuffix() {
  thread_local std::mt19937_64 random{std::random_device{}()};
  std::uniform_int_distribution<size_t> pick(0, sizeof kSuffixLetters - 2);
  std::string suffix(kSuffixLength, ' ');
  for (char& c : suffix) c = kSuffixLetters[pick(random)];
  return suffix;
}

bool IsLeftOver(const char* entry, const std::string& prefix) {
  const std::string name = entry;
  if (name.size() != prefix.size() + kSuffixLength || name.compare(0, prefix.size(), prefix) != 0) {
    return false;
  }
  for (size_t i = prefix.size(); i < name.size(); ++i) {
    const char c = name[i];
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) {
      return false;
    }
  }
  return true;
}

// Only called with the save lock held: no save of the file is writing its
// temporary file now, so any there is left from one that was killed.
void RemoveLeftOvers(const std::string& dir, const std::string& prefix) {
  const std::unique_ptr<DIR, int (*)(DIR*)> d(opendir(dir.c_str()), closedir);
  if (d == nullptr) return;
  while (const dirent* entry = readdir(d.get())) {
    if (IsLeftOver(entry->d_name, prefix)) unlinkat(dirfd(d.get()), entry->d_name, 0);
  }
}

int CreateExclusive(const std::string& dir, const std::string& prefix, std::string& path) {
  for (int i = 0; i < kCreateTries; ++i) {
    path = HostJoin(dir, prefix + RandomSuffix());
    const int fd =
        open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, kNewFileMode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// So that the rename itself survives a crash.
void SyncDirectory(const std::string& dir) {
  const int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

}  // namespace

std::string ReplacementPrefix(const std::string& base) {
  return "." + base + ".new-";
}

std::string SaveLockName(const std::string& base) {
  return "." + base + ".lock";
}

DosFile* OpenReplacement(const std::string& name) {
  std::string target;
  if (!FollowLinks(ToHostPath(name), target)) {
    SetIoErrFromErrno(Access::kWrite);
    return nullptr;
  }
  const std::string dir = HostParent(target);
  const std::string base = target.substr(target.rfind('/') + 1);
  const std::string prefix = ReplacementPrefix(base);

  LockFile lock;
  // Without the lock (a directory whose lock files others made) the file is
  // still replaced in one step; only the tidying up waits for another save.
  if (lock.Acquire(HostJoin(dir, SaveLockName(base)), true)) RemoveLeftOvers(dir, prefix);

  struct stat old {};
  const bool exists = stat(target.c_str(), &old) == 0;
  if (exists && !S_ISREG(old.st_mode)) {
    SetIoErr(ERROR_OBJECT_WRONG_TYPE);
    return nullptr;
  }
  std::string temporary;
  const int fd = CreateExclusive(dir, prefix, temporary);
  if (fd < 0) {
    SetIoErrFromErrno(Access::kWrite);
    return nullptr;
  }
  if (exists) {
    // The group where the owner may keep it; the protection in any case.
    if (fchown(fd, old.st_uid, old.st_gid) != 0 &&
        fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
      // A group the saver is not in cannot be given; the file takes the saver's.
    }
    fchmod(fd, old.st_mode & 07777);
  }
  DosFile* file = OpenFromDescriptor(fd, true);
  if (file == nullptr) {
    unlink(temporary.c_str());
    return nullptr;
  }
  file->df_HostPath = std::move(temporary);
  file->df_Replaces = std::move(target);
  file->df_SaveLock = std::move(lock);
  return file;
}

bool CloseReplacement(DosFile* file, bool keep) {
  if (file == nullptr || !IsReplacement(file)) {
    SetIoErr(ERROR_INVALID_LOCK);
    return false;
  }
  std::unique_ptr<DosFile> owned(file);
  // A write that failed on the way (a full disk) leaves a hole even when
  // later ones succeed.
  bool kept = keep && FlushDosFile(file);
  if (kept && file->df_WriteError != 0) {
    SetIoErr(file->df_WriteError);
    kept = false;
  }
  if (kept && fsync(file->df_Fd) != 0) {
    SetIoErrFromErrno(Access::kWrite);
    kept = false;
  }
  if (close(file->df_Fd) != 0 && kept) {
    SetIoErrFromErrno(Access::kWrite);
    kept = false;
  }
  file->df_Fd = -1;
  if (kept && rename(file->df_HostPath.c_str(), file->df_Replaces.c_str()) != 0) {
    SetIoErrFromErrno(Access::kWrite);
    kept = false;
  }
  if (kept) {
    SyncDirectory(HostParent(file->df_Replaces));
  } else {
    unlink(file->df_HostPath.c_str());
  }
  return kept;
}

bool IsReplacement(const DosFile* file) {
  return file != nullptr && !file->df_Replaces.empty();
}

}  // namespace corvane::dos
