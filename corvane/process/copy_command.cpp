// "copy [FROM] NAME|PATTERN... [TO] DEST [ALL] [CLONE] [DATES] [NOPRO] [QUIET]"
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "corvane/dos/dos_error.h"
#include "corvane/paths/host_path.h"
#include "corvane/process/builtins.h"
#include "corvane/process/name_expansion.h"

namespace corvane::process {

namespace {

struct DirCloser {
  void operator()(DIR* dir) const { closedir(dir); }
};

using ObjectId = std::pair<dev_t, ino_t>;

std::string Join(const std::string& dir, const std::string& entry) {
  if (dir.empty() || dir.ends_with('/') || dir.ends_with(':')) return dir + entry;
  return dir + "/" + entry;
}

std::string BaseName(const std::string& hostPath) {
  size_t slash = hostPath.find_last_of('/');
  return slash == std::string::npos ? hostPath : hostPath.substr(slash + 1);
}

struct CopyOptions {
  bool all = false;
  bool clone = false;  // dates and all mode bits, like cp -p
  bool dates = false;
  bool noProtection = false;
  bool quiet = false;
};

// A place to copy from or to: the name printed and the host path.
struct Place {
  std::string name;
  std::string host;
};

class Copier {
 public:
  Copier(CommandEnv& env, const CopyOptions& options) : env_(env), options_(options) {}

  void Failed(const std::string& name, int32_t code) { error_ = env_.Fail(name, code).error; }
  bool Stopped() const { return broken_; }

  void File(const Place& from, const Place& to, bool listed) {
    if (CheckBreak()) return;
    UniqueFd in(open(from.host.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat st {};
    if (!in.Valid() || fstat(in.Get(), &st) != 0)
      return Failed(from.name, dos::IoErrFromErrno(errno));
    struct stat existing {};
    if (stat(to.host.c_str(), &existing) == 0 && existing.st_dev == st.st_dev &&
        existing.st_ino == st.st_ino) {
      return Failed(from.name, ERROR_OBJECT_IN_USE);
    }
    const mode_t mode = options_.noProtection ? 0666 : (st.st_mode & 0777);
    UniqueFd out(open(to.host.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode));
    if (!out.Valid()) return Failed(to.name, dos::IoErrFromErrno(errno, dos::Access::kWrite));
    int err = CopyBytes(in.Get(), out.Get());
    if (err == 0) KeepAttributes(out.Get(), st);
    if (close(out.Get()) != 0 && err == 0) err = errno;
    out = UniqueFd(-1);
    if (err != 0) {
      unlink(to.host.c_str());  // no half-written copies
      return Failed(to.name, dos::IoErrFromErrno(err, dos::Access::kWrite));
    }
    if (listed && !options_.quiet) env_.Out(from.name + "..copied\n");
  }

  // Copies what is in from into to, making to when needed. Subdirectories
  // only with ALL.
  void Directory(const Place& from, const Place& to) {
    if (CheckBreak()) return;
    struct stat st {};
    if (stat(from.host.c_str(), &st) != 0) return Failed(from.name, dos::IoErrFromErrno(errno));
    if (!MakeDirectory(to, st)) return;
    std::unique_ptr<DIR, DirCloser> dir(opendir(from.host.c_str()));
    if (!dir) return Failed(from.name, dos::IoErrFromErrno(errno));
    std::vector<std::string> entries;
    while (dirent* entry = readdir(dir.get())) {
      std::string name = entry->d_name;
      if (name != "." && name != "..") entries.push_back(std::move(name));
    }
    dir.reset();
    std::sort(entries.begin(), entries.end());
    for (const std::string& entry : entries) {
      if (broken_) return;
      Entry({Join(from.name, entry), from.host + "/" + entry},
            {Join(to.name, entry), to.host + "/" + entry});
    }
    if (options_.clone || options_.dates) {
      const timespec times[2] = {st.st_atim, st.st_mtim};
      utimensat(AT_FDCWD, to.host.c_str(), times, 0);
    }
  }

  CommandResult Result() const {
    if (broken_) return env_.BreakResult();
    if (error_ != 0) return {RETURN_FAIL, error_};
    return {};
  }

 private:
  bool CheckBreak() {
    if (env_.Broken()) broken_ = true;
    return broken_;
  }

  void Entry(const Place& from, const Place& to) {
    struct stat st {};
    if (lstat(from.host.c_str(), &st) != 0) return Failed(from.name, dos::IoErrFromErrno(errno));
    if (targets_.count({st.st_dev, st.st_ino})) return;  // the copy being made, inside its source
    if (S_ISDIR(st.st_mode)) {
      if (options_.all) Directory(from, to);
    } else if (S_ISLNK(st.st_mode)) {
      Link(from, to);
    } else if (S_ISREG(st.st_mode)) {
      File(from, to, true);
    }
  }

  void Link(const Place& from, const Place& to) {
    if (CheckBreak()) return;
    std::string target(4096, '\0');
    ssize_t length = readlink(from.host.c_str(), target.data(), target.size());
    if (length < 0) return Failed(from.name, dos::IoErrFromErrno(errno));
    target.resize(static_cast<size_t>(length));
    unlink(to.host.c_str());
    if (symlink(target.c_str(), to.host.c_str()) != 0) {
      return Failed(to.name, dos::IoErrFromErrno(errno, dos::Access::kWrite));
    }
    if (!options_.quiet) env_.Out(from.name + "..copied\n");
  }

  bool MakeDirectory(const Place& to, const struct stat& source) {
    const mode_t mode = options_.noProtection ? 0777 : ((source.st_mode & 0777) | S_IRWXU);
    if (mkdir(to.host.c_str(), mode) != 0 && errno != EEXIST) {
      Failed(to.name, dos::IoErrFromErrno(errno, dos::Access::kWrite));
      return false;
    }
    struct stat st {};
    if (stat(to.host.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
      Failed(to.name, ERROR_OBJECT_WRONG_TYPE);
      return false;
    }
    targets_.insert({st.st_dev, st.st_ino});
    return true;
  }

  // errno of the first failure, 0 when all was copied.
  int CopyBytes(int in, int out) {
    std::vector<char> buffer(1 << 16);
    for (;;) {
      ssize_t got = read(in, buffer.data(), buffer.size());
      if (got < 0) {
        if (errno == EINTR) continue;
        return errno;
      }
      if (got == 0) return 0;
      if (!WriteAll(out, std::string_view(buffer.data(), static_cast<size_t>(got)))) return errno;
    }
  }

  void KeepAttributes(int out, const struct stat& source) {
    if (options_.clone && !options_.noProtection) fchmod(out, source.st_mode & 07777);
    if (options_.clone || options_.dates) {
      const timespec times[2] = {source.st_atim, source.st_mtim};
      futimens(out, times);
    }
  }

  CommandEnv& env_;
  const CopyOptions options_;
  std::set<ObjectId> targets_;
  bool broken_ = false;
  int32_t error_ = 0;
};

struct CopyRequest {
  std::vector<std::string> sources;
  std::string destination;
  CopyOptions options;
};

// FROM and TO may be spelled out; otherwise the last name is the destination.
bool ParseArguments(const Arguments& args, CopyRequest& request) {
  std::vector<std::string> names;
  bool haveTo = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const CommandWord& word = args[i];
    const bool hasValue = i + 1 < args.size();
    if (IsKeyword(word, "ALL")) {
      request.options.all = true;
    } else if (IsKeyword(word, "CLONE")) {
      request.options.clone = true;
    } else if (IsKeyword(word, "DATES")) {
      request.options.dates = true;
    } else if (IsKeyword(word, "NOPRO")) {
      request.options.noProtection = true;
    } else if (IsKeyword(word, "QUIET")) {
      request.options.quiet = true;
    } else if (IsKeyword(word, "COM") || IsKeyword(word, "NOREQ")) {
      // Comments and requesters do not exist here.
    } else if ((IsKeyword(word, "BUF") || IsKeyword(word, "BUFFER")) && hasValue) {
      ++i;
    } else if (IsKeyword(word, "FROM") && hasValue) {
      request.sources.push_back(args[++i].text);
    } else if (IsKeyword(word, "TO") && hasValue) {
      request.destination = args[++i].text;
      haveTo = true;
    } else {
      names.push_back(word.text);
    }
  }
  if (!haveTo && !names.empty()) {
    request.destination = names.back();
    names.pop_back();
    haveTo = true;
  }
  request.sources.insert(request.sources.end(), names.begin(), names.end());
  return haveTo && !request.sources.empty();
}

}  // namespace

// A single file is copied silently; with several sources, a pattern or a
// directory each file is listed as "name..copied" unless QUIET. A
// directory's contents go into the destination, as AmigaDOS copies them.
CommandResult CopyCommand(const Arguments& args, CommandEnv& env) {
  CopyRequest request;
  if (!ParseArguments(args, request)) {
    return env.Fail("copy", ERROR_REQUIRED_ARG_MISSING, RETURN_ERROR);
  }
  const std::string& to = request.destination;
  const std::string toHost = dos::ToHostPath(to);
  struct stat destination {};
  const bool destinationExists = stat(toHost.c_str(), &destination) == 0;
  const bool intoDirectory = destinationExists && S_ISDIR(destination.st_mode);
  const bool namesDirectory = to.ends_with('/') || to.ends_with(':');
  const bool several = request.sources.size() > 1;

  Copier copier(env, request.options);
  for (const std::string& source : request.sources) {
    NameExpansion expansion = ExpandName(source);
    if (expansion.wildcard && expansion.objects.empty()) {
      copier.Failed(source, expansion.error ? expansion.error : ERROR_OBJECT_NOT_FOUND);
      continue;
    }
    const bool listed = several || expansion.wildcard;
    for (const NamedObject& object : expansion.objects) {
      if (copier.Stopped()) break;
      struct stat st {};
      if (stat(object.hostPath.c_str(), &st) != 0) {
        copier.Failed(object.name, dos::IoErrFromErrno(errno));
        continue;
      }
      const Place from{object.name, object.hostPath};
      const std::string base = BaseName(object.hostPath);
      if (S_ISDIR(st.st_mode)) {
        if (!listed) {
          copier.Directory(from, {to, toHost});
        } else if (request.options.all) {
          copier.Directory(from, {Join(to, base), toHost + "/" + base});
        }
      } else if (intoDirectory) {
        copier.File(from, {Join(to, base), toHost + "/" + base}, listed);
      } else if (listed || namesDirectory) {
        copier.Failed(to, destinationExists ? ERROR_OBJECT_WRONG_TYPE : ERROR_DIR_NOT_FOUND);
      } else {
        copier.File(from, {to, toHost}, false);
      }
    }
    if (copier.Stopped()) break;
  }
  return copier.Result();
}

}  // namespace corvane::process
