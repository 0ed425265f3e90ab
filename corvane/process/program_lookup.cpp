#include "corvane/process/program_lookup.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>

#include "corvane/paths/host_path.h"

namespace corvane::process {

namespace {

bool IsExecutableFile(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0;
}

// Empty $PATH entries (the working directory) are skipped on purpose: what
// runs must not depend on where the command happens to be started.
std::optional<std::string> SearchPath(const std::string& name) {
  const char* value = std::getenv("PATH");
  std::string_view path = value ? value : "/usr/local/bin:/usr/bin:/bin";
  while (!path.empty()) {
    size_t colon = path.find(':');
    std::string_view dir = path.substr(0, colon);
    path = colon == std::string_view::npos ? std::string_view() : path.substr(colon + 1);
    if (dir.empty()) continue;
    std::string candidate = std::string(dir) + "/" + name;
    if (IsExecutableFile(candidate)) return candidate;
  }
  return std::nullopt;
}

}  // namespace

std::optional<ProgramLocation> FindProgram(const std::string& word) {
  if (word.empty()) return std::nullopt;
  const size_t cut = word.find_last_of(":/");
  if (cut != std::string::npos) {
    std::string host = dos::ToHostPath(word);
    if (IsExecutableFile(host)) return ProgramLocation{host, host};
    const std::string name = word.substr(cut + 1);
    if (name.empty()) return std::nullopt;
    if (auto found = SearchPath(name)) return ProgramLocation{*found, name};
    return std::nullopt;
  }
  for (const std::string& dir : dos::GetAssign("C")) {
    std::string candidate = dir + "/" + word;
    if (IsExecutableFile(candidate)) return ProgramLocation{candidate, candidate};
  }
  if (auto found = SearchPath(word)) return ProgramLocation{*found, word};
  return std::nullopt;
}

}  // namespace corvane::process
