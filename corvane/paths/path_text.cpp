#include "corvane/paths/path_text.h"

namespace corvane::dos {

namespace {

bool IsSeparator(char c) {
  return c == '/' || c == ':';
}

// Takes the last name off path; false when there is none to take.
bool DropLastName(std::string& path) {
  if (path.empty() || IsSeparator(path.back())) {
    // "a/b/" names the same directory as "a/b".
    if (path.size() < 2 || path.back() != '/' || IsSeparator(path[path.size() - 2])) return false;
    path.pop_back();
  }
  const size_t cut = FilePart(path);
  path.erase(cut);
  // The '/' that separated the name goes too, unless it also stands for a
  // parent ("a//b" less "b" is "a//", not "a/").
  if (!path.empty() && path.back() == '/' && path.size() >= 2 &&
      !IsSeparator(path[path.size() - 2]))
    path.pop_back();
  return true;
}

std::string Join(const std::string& path, const std::string& name) {
  const size_t colon = name.find(':');
  if (colon == 0) {
    const size_t volumeEnd = path.find(':');
    return volumeEnd == std::string::npos ? name : path.substr(0, volumeEnd) + name;
  }
  if (colon != std::string::npos) return name;

  std::string result = path;
  size_t start = 0;
  while (start < name.size() && name[start] == '/') {
    if (!DropLastName(result)) break;
    ++start;
  }
  // Slashes no name could absorb are kept as parents.
  std::string rest = name.substr(start);
  if (rest.empty()) return result;
  if (!result.empty() && !IsSeparator(result.back()) && rest.front() != '/') result += '/';
  return result + rest;
}

}  // namespace

bool AddPart(std::string& path, const std::string& name, size_t size) {
  try {
    std::string joined = Join(path, name);
    if (joined.size() + 1 > size) return false;
    path = std::move(joined);
    return true;
  } catch (...) {
    return false;
  }
}

size_t FilePart(const std::string& path) {
  const size_t last = path.find_last_of("/:");
  return last == std::string::npos ? 0 : last + 1;
}

size_t PathPart(const std::string& path) {
  const size_t file = FilePart(path);
  if (file == 0 || path[file - 1] == ':') return file;
  // A '/' after another separator or at the start is a parent, not a
  // separator, and belongs to the directory part.
  if (file == 1 || IsSeparator(path[file - 2])) return file;
  return file - 1;
}

}  // namespace corvane::dos
