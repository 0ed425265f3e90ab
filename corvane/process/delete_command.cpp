// "delete NAME|PATTERN... [ALL] [QUIET] [FORCE]"
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <string>
#include <vector>

#include "corvane/dos/dos_error.h"
#include "corvane/dos/protection.h"
#include "corvane/process/builtins.h"
#include "corvane/process/name_expansion.h"

namespace corvane::process {

namespace {

struct DirCloser {
  void operator()(DIR* dir) const { closedir(dir); }
};

std::string Join(const std::string& dir, const std::string& entry) {
  if (dir.empty() || dir.ends_with('/') || dir.ends_with(':')) return dir + entry;
  return dir + "/" + entry;
}

std::vector<std::string> SortedEntries(const std::string& hostDir, int& error) {
  std::vector<std::string> entries;
  std::unique_ptr<DIR, DirCloser> dir(opendir(hostDir.c_str()));
  if (!dir) {
    error = errno;
    return entries;
  }
  while (dirent* entry = readdir(dir.get())) {
    std::string name = entry->d_name;
    if (name != "." && name != "..") entries.push_back(std::move(name));
  }
  std::sort(entries.begin(), entries.end());
  return entries;
}

class Deleter {
 public:
  Deleter(CommandEnv& env, bool all, bool quiet, bool force)
      : env_(env), all_(all), quiet_(quiet), force_(force) {}

  // QUIET also makes a missing object no failure: clean-up lines such as
  // "delete T:#?.o QUIET" must not stop a script when there is nothing to do.
  void NotFound(const std::string& name, int32_t code = ERROR_OBJECT_NOT_FOUND) {
    if (!quiet_) Failed(name, code);
  }

  void Failed(const std::string& name, int32_t code) { error_ = env_.Fail(name, code).error; }

  // False once a break stops the command.
  bool Delete(const std::string& name, const std::string& hostPath) {
    if (env_.Broken()) {
      broken_ = true;
      return false;
    }
    struct stat st {};
    if (lstat(hostPath.c_str(), &st) != 0) {
      if (errno == ENOENT) {
        NotFound(name);
      } else {
        Failed(name, dos::IoErrFromErrno(errno, dos::Access::kDelete));
      }
      return true;
    }
    const bool isDir = S_ISDIR(st.st_mode);
    if (isDir && all_ && !DeleteContents(name, hostPath)) return false;
    if (hostPath == "/" || (!force_ && dos::IsDeleteProtected(st))) {
      Failed(name, ERROR_DELETE_PROTECTED);
      return true;
    }
    if ((isDir ? rmdir(hostPath.c_str()) : unlink(hostPath.c_str())) != 0) {
      int err = errno == EEXIST ? ENOTEMPTY : errno;
      Failed(name, dos::IoErrFromErrno(err, dos::Access::kDelete));
      return true;
    }
    dos::ForgetProtection(st);
    if (!quiet_) env_.Out(name + "  Deleted\n");
    return true;
  }

  CommandResult Result() const {
    if (broken_) return env_.BreakResult();
    if (error_ != 0) return {RETURN_FAIL, error_};
    return {};
  }

 private:
  bool DeleteContents(const std::string& name, const std::string& hostPath) {
    int error = 0;
    for (const std::string& entry : SortedEntries(hostPath, error)) {
      if (!Delete(Join(name, entry), hostPath + "/" + entry)) return false;
    }
    if (error != 0) Failed(name, dos::IoErrFromErrno(error));
    return true;
  }

  CommandEnv& env_;
  const bool all_;
  const bool quiet_;
  const bool force_;
  bool broken_ = false;
  int32_t error_ = 0;
};

}  // namespace

// Each object deleted is listed as "name  Deleted" unless QUIET; a failure
// is reported and the others are still tried. ALL empties directories first.
CommandResult DeleteCommand(const Arguments& args, CommandEnv& env) {
  bool all = false;
  bool quiet = false;
  bool force = false;
  std::vector<std::string> names;
  for (const CommandWord& word : args) {
    if (IsKeyword(word, "ALL")) {
      all = true;
    } else if (IsKeyword(word, "QUIET")) {
      quiet = true;
    } else if (IsKeyword(word, "FORCE")) {
      force = true;
    } else if (!IsKeyword(word, "FILE")) {
      names.push_back(word.text);
    }
  }
  if (names.empty()) return env.Fail("delete", ERROR_REQUIRED_ARG_MISSING, RETURN_ERROR);

  Deleter deleter(env, all, quiet, force);
  for (const std::string& name : names) {
    NameExpansion expansion = ExpandName(name);
    if (expansion.wildcard && expansion.objects.empty()) {
      deleter.NotFound(name, expansion.error ? expansion.error : ERROR_OBJECT_NOT_FOUND);
      continue;
    }
    bool stopped = false;
    for (const NamedObject& object : expansion.objects) {
      if (!deleter.Delete(object.name, object.hostPath)) {
        stopped = true;
        break;
      }
    }
    if (stopped) break;
  }
  return deleter.Result();
}

}  // namespace corvane::process
