#include "corvane/process/name_expansion.h"

#include <dirent.h>

#include <algorithm>
#include <cerrno>
#include <memory>

#include "corvane/dos/dos_error.h"
#include "corvane/paths/host_path.h"
#include "corvane/paths/pattern.h"

namespace corvane::process {

namespace {

struct DirCloser {
  void operator()(DIR* dir) const { closedir(dir); }
};

// The directory a pattern's last component is matched in. "obj/" names obj,
// but a slash that is all there is ("/", "a//") means the parent.
std::string DirectoryOf(const std::string& name, size_t cut) {
  if (cut == std::string::npos) return CurrentDirectory();
  std::string dir = name.substr(0, cut + 1);
  if (name[cut] == '/') {
    std::string trimmed = name.substr(0, cut);
    if (!trimmed.empty() && trimmed.back() != '/' && trimmed.back() != ':') dir = trimmed;
  }
  return dos::ToHostPath(dir);
}

}  // namespace

std::string CurrentDirectory() {
  std::string dir = dos::CurrentHostDir();
  return dir.empty() ? std::string("/") : dir;
}

NameExpansion ExpandName(const std::string& name) {
  NameExpansion result;
  const size_t cut = name.find_last_of(":/");
  const std::string filePart = cut == std::string::npos ? name : name.substr(cut + 1);
  std::vector<char> tokens(2 * filePart.size() + 2);
  const bool wildcard =
      !filePart.empty() && dos::ParsePatternNoCase(filePart.c_str(), tokens.data(),
                                                   static_cast<int32_t>(tokens.size())) == 1;
  if (!wildcard) {
    result.objects.push_back({name, dos::ToHostPath(name)});
    return result;
  }
  result.wildcard = true;
  const std::string prefix = cut == std::string::npos ? std::string() : name.substr(0, cut + 1);
  const std::string dirHost = DirectoryOf(name, cut);
  std::unique_ptr<DIR, DirCloser> dir(opendir(dirHost.c_str()));
  if (!dir) {
    result.error = dos::IoErrFromErrno(errno);
    return result;
  }
  while (dirent* entry = readdir(dir.get())) {
    const std::string entryName = entry->d_name;
    if (entryName == "." || entryName == "..") continue;
    if (!dos::MatchPatternNoCase(tokens.data(), entryName.c_str())) continue;
    const std::string separator = dirHost.ends_with('/') ? "" : "/";
    result.objects.push_back({prefix + entryName, dirHost + separator + entryName});
  }
  std::sort(result.objects.begin(), result.objects.end(),
            [](const NamedObject& a, const NamedObject& b) { return a.name < b.name; });
  return result;
}

}  // namespace corvane::process
