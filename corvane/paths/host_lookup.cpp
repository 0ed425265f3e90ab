#include "corvane/paths/host_lookup.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>

#include "corvane/paths/host_path_text.h"
#include "corvane/paths/name_encoding.h"

namespace corvane::dos {

namespace {

bool Exists(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0;
}

// ASCII only: host names are mostly UTF-8, where folding Latin-1 letters
// would mix up unrelated bytes.
char AsciiLower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 0x20) : c;
}

bool SameIgnoringCase(const char* a, const std::string& b) {
  size_t i = 0;
  for (; a[i] != 0 && i < b.size(); ++i)
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  return a[i] == 0 && i == b.size();
}

// The entry of dir that is name but for case, or that spells the Latin-1
// name in UTF-8; the smallest of several so the answer does not hang on
// directory order. Empty when none.
std::string FindIgnoringCase(const std::string& dir, const std::string& name) {
  const std::unique_ptr<DIR, int (*)(DIR*)> d(opendir(dir.c_str()), closedir);
  if (d == nullptr) return {};
  const std::string utf8 = Latin1NameToUtf8(name);
  std::string found;
  while (const dirent* entry = readdir(d.get())) {
    const bool same = SameIgnoringCase(entry->d_name, name) ||
                      (utf8 != name && SameIgnoringCase(entry->d_name, utf8));
    if (same && (found.empty() || found > entry->d_name)) found = entry->d_name;
  }
  return found;
}

}  // namespace

HostLookup LookUpSteps(const std::string& base, const std::vector<std::string>& steps) {
  // Mostly the names are spelt as on disk: one look at the whole path then
  // answers what a look at every step would.
  if (std::find(steps.begin(), steps.end(), std::string()) == steps.end()) {
    std::string whole = base;
    for (const std::string& step : steps) whole = HostJoin(whole, step);
    if (Exists(whole)) return {whole, true};
  }
  HostLookup result{base, Exists(base)};
  for (const std::string& step : steps) {
    if (step.empty()) {
      result.path = HostParent(result.path);
      result.exists = Exists(result.path);
      continue;
    }
    std::string asWritten = HostJoin(result.path, step);
    if (!result.exists || Exists(asWritten)) {
      result.path = std::move(asWritten);
      continue;
    }
    const std::string spelled = FindIgnoringCase(result.path, step);
    result.exists = !spelled.empty();
    result.path = spelled.empty() ? asWritten : HostJoin(result.path, spelled);
  }
  return result;
}

}  // namespace corvane::dos
