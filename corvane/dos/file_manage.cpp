#include "corvane/dos/file_manage.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "corvane/dos/date_stamp.h"
#include "corvane/dos/dos_error.h"
#include "corvane/dos/protection.h"
#include "corvane/paths/host_path.h"
#include "corvane/paths/host_path_text.h"
#include "corvane/paths/path_text.h"

namespace corvane::dos {

namespace {

constexpr mode_t kNewDirMode = 0777;  // narrowed by the umask

}  // namespace

bool DeleteFile(const std::string& name) {
  const std::string path = ToHostPath(name);
  struct stat st {};
  if (lstat(path.c_str(), &st) != 0) {
    SetIoErrFromErrno(Access::kDelete);
    return false;
  }
  if (IsDeleteProtected(st)) {
    SetIoErr(ERROR_DELETE_PROTECTED);
    return false;
  }
  const int result = S_ISDIR(st.st_mode) ? rmdir(path.c_str()) : unlink(path.c_str());
  if (result != 0) {
    // Some file systems say EEXIST for a directory that is not empty.
    SetIoErr(errno == EEXIST ? ERROR_DIRECTORY_NOT_EMPTY : IoErrFromErrno(errno, Access::kDelete));
    return false;
  }
  ForgetProtection(st);
  return true;
}

bool Rename(const std::string& from, const std::string& to) {
  const std::string source = ToHostPath(from);
  std::string target = ToHostPath(to);
  if (target == source) {
    // The mapping matched the existing name without regard to case; the
    // new spelling is the one given.
    target = HostJoin(HostParent(source), to.substr(FilePart(to)));
    if (target == source) {
      return true;
    }
  }
  int result = renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE);
  if (result != 0 && errno == EINVAL) {
    // A file system without RENAME_NOREPLACE: check, then rename.
    struct stat st {};
    if (lstat(target.c_str(), &st) == 0) {
      errno = EEXIST;
    } else {
      result = rename(source.c_str(), target.c_str());
    }
  }
  if (result != 0) {
    SetIoErrFromErrno(Access::kWrite);
    return false;
  }
  return true;
}

bool ReplaceFile(const std::string& from, const std::string& to) {
  const std::string source = ToHostPath(from);
  const std::string target = ToHostPath(to);
  if (rename(source.c_str(), target.c_str()) != 0) {
    SetIoErrFromErrno(Access::kWrite);
    return false;
  }
  return true;
}

DosLock* CreateDir(const std::string& name) {
  const std::string path = ToHostPath(name);
  if (mkdir(path.c_str(), kNewDirMode) != 0) {
    SetIoErrFromErrno(Access::kWrite);
    return nullptr;
  }
  return LockHostPath(path, EXCLUSIVE_LOCK);
}

bool SetFileDate(const std::string& name, const DateStamp& date) {
  const std::string path = ToHostPath(name);
  const timespec times[2] = {{0, UTIME_OMIT}, TimeFromDateStamp(date)};
  if (utimensat(AT_FDCWD, path.c_str(), times, 0) != 0) {
    SetIoErrFromErrno(Access::kWrite);
    return false;
  }
  return true;
}

}  // namespace corvane::dos
