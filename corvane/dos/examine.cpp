#include "corvane/dos/examine.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>

#include "corvane/dos/date_stamp.h"
#include "corvane/dos/dos_error.h"
#include "corvane/dos/protection.h"
#include "corvane/paths/host_path.h"
#include "corvane/paths/host_path_text.h"

namespace corvane::dos {

namespace {

// The target of the link at path as an absolute host path; empty when it
// cannot be read.
std::string LinkTarget(const std::string& path, const struct stat& st) {
  std::string target(st.st_size > 0 ? static_cast<size_t>(st.st_size) + 1 : 256, '\0');
  for (;;) {
    const ssize_t n = readlink(path.c_str(), target.data(), target.size());
    if (n < 0) {
      return {};
    }
    if (static_cast<size_t>(n) < target.size()) {
      target.resize(static_cast<size_t>(n));
      break;
    }
    target.resize(target.size() * 2);
  }
  return NormalHostPath(target, HostParent(path));
}

void Fill(const std::string& path, const struct stat& st, ExamineData& data) {
  data = ExamineData();
  data.ed_Name = path.substr(path.rfind('/') + 1);
  data.ed_Protection = ProtectionFromStat(st);
  data.ed_Date = DateStampFromTime(st.st_mtim.tv_sec, st.st_mtim.tv_nsec);
  if (S_ISLNK(st.st_mode)) {
    data.ed_Type = ST_SOFTLINK;
    const std::string target = LinkTarget(path, st);
    if (!target.empty()) {
      data.ed_Link = ToAmigaDosPath(target);
    }
    struct stat targetStat {};
    if (stat(path.c_str(), &targetStat) == 0 && S_ISREG(targetStat.st_mode)) {
      data.ed_FileSize = targetStat.st_size;
    }
  } else if (S_ISDIR(st.st_mode)) {
    data.ed_Type = path == "/" ? ST_ROOT : ST_USERDIR;
  } else {
    data.ed_Type = ST_FILE;
    data.ed_FileSize = st.st_size;
  }
}

struct DirCloser {
  void operator()(DIR* dir) const { closedir(dir); }
};

}  // namespace

bool ExamineHostPath(const std::string& hostPath, ExamineData& data) {
  const std::string path = NormaliseHostPath(hostPath);
  struct stat st {};
  if (lstat(path.c_str(), &st) != 0) {
    SetIoErrFromErrno();
    return false;
  }
  Fill(path, st, data);
  return true;
}

bool Examine(DosLock* lock, ExamineData& data) {
  if (lock == nullptr) {
    SetIoErr(ERROR_INVALID_LOCK);
    return false;
  }
  return ExamineHostPath(lock->dl_HostPath, data);
}

bool ExamineObject(const std::string& name, ExamineData& data) {
  return ExamineHostPath(ToHostPath(name), data);
}

bool ExamineDir(DosLock* dir, std::vector<ExamineData>& entries) {
  if (dir == nullptr) {
    SetIoErr(ERROR_INVALID_LOCK);
    return false;
  }
  std::unique_ptr<DIR, DirCloser> stream(opendir(dir->dl_HostPath.c_str()));
  if (!stream) {
    SetIoErrFromErrno();
    return false;
  }
  const std::string prefix = dir->dl_HostPath == "/" ? "/" : dir->dl_HostPath + "/";
  std::vector<ExamineData> found;
  errno = 0;
  while (const dirent* entry = readdir(stream.get())) {
    const std::string name = entry->d_name;
    if (name == "." || name == "..") {
      continue;
    }
    const std::string path = prefix + name;
    struct stat st {};
    if (lstat(path.c_str(), &st) == 0) {  // else removed meanwhile
      found.emplace_back();
      Fill(path, st, found.back());
    }
    errno = 0;
  }
  if (errno != 0) {
    SetIoErrFromErrno();
    return false;
  }
  std::sort(found.begin(), found.end(),
            [](const ExamineData& a, const ExamineData& b) { return a.ed_Name < b.ed_Name; });
  entries = std::move(found);
  SetIoErr(ERROR_NO_MORE_ENTRIES);
  return true;
}

}  // namespace corvane::dos
