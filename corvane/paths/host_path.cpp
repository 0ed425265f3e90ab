#include "corvane/paths/host_path.h"

#include "corvane/paths/assigns.h"
#include "corvane/paths/host_lookup.h"
#include "corvane/paths/host_path_text.h"

namespace corvane::dos {

namespace {

// "/home" for "/home/me/src": what a volume name stands for in volume form.
std::string TopDirectory(const std::string& hostDir) {
  const size_t second = hostDir.find('/', 1);
  return second == std::string::npos ? hostDir : hostDir.substr(0, second);
}

std::string MapToHost(const std::string& amigaPath) {
  const size_t colon = amigaPath.find(':');
  if (colon == std::string::npos)
    return LookUpSteps(CurrentHostDir(), AmigaDosSteps(amigaPath)).path;

  std::vector<std::string> steps = AmigaDosSteps(amigaPath.substr(colon + 1));
  if (colon == 0) return LookUpSteps(TopDirectory(CurrentHostDir()), steps).path;

  const std::string volume = amigaPath.substr(0, colon);
  const std::vector<std::string> dirs = GetAssign(volume);
  if (dirs.empty()) {
    steps.insert(steps.begin(), volume);
    return LookUpSteps("/", steps).path;
  }
  HostLookup first = LookUpSteps(dirs.front(), steps);
  if (first.exists) return first.path;
  for (size_t i = 1; i < dirs.size(); ++i) {
    HostLookup other = LookUpSteps(dirs[i], steps);
    if (other.exists) return other.path;
  }
  return first.path;
}

// Relative host paths keep their meaning as relative AmigaDOS paths, where
// a '/' of its own stands for each leading "..".
std::string RelativeToAmigaDos(const std::string& hostPath) {
  size_t parents = 0;
  std::vector<std::string> names;
  size_t i = 0;
  while (i <= hostPath.size()) {
    size_t end = hostPath.find('/', i);
    if (end == std::string::npos) end = hostPath.size();
    const std::string name = hostPath.substr(i, end - i);
    if (name == "..") {
      if (names.empty())
        ++parents;
      else
        names.pop_back();
    } else if (!name.empty() && name != ".") {
      names.push_back(name);
    }
    i = end + 1;
  }
  std::string result(parents, '/');
  for (size_t n = 0; n < names.size(); ++n) result += (n == 0 ? "" : "/") + names[n];
  return result;
}

// "/a/b/c" as "a:b/c".
std::string VolumeForm(const std::string& normal) {
  if (normal == "/") return ":";
  const size_t second = normal.find('/', 1);
  if (second == std::string::npos) return normal.substr(1) + ":";
  return normal.substr(1, second - 1) + ":" + normal.substr(second + 1);
}

bool IsRelative(const std::string& hostPath) {
  return hostPath.empty() || hostPath[0] != '/';
}

// The remainder of path below dir, or false when it is not inside it.
bool Below(const std::string& path, const std::string& dir, std::string& remainder) {
  if (dir == "/") {
    remainder = path.substr(1);
    return true;
  }
  if (path.compare(0, dir.size(), dir) != 0) return false;
  if (path.size() == dir.size()) {
    remainder.clear();
    return true;
  }
  if (path[dir.size()] != '/') return false;
  remainder = path.substr(dir.size() + 1);
  return true;
}

}  // namespace

std::string ToHostPath(const std::string& amigaPath) {
  try {
    return MapToHost(amigaPath);
  } catch (...) {
    return {};
  }
}

std::string ToAmigaDosPath(const std::string& hostPath) {
  try {
    if (IsRelative(hostPath)) return RelativeToAmigaDos(hostPath);
    return VolumeForm(NormalHostPath(hostPath, "/"));
  } catch (...) {
    return {};
  }
}

std::string ToAmigaDosPathPreferAssign(const std::string& hostPath) {
  try {
    if (IsRelative(hostPath)) return RelativeToAmigaDos(hostPath);
    const std::string normal = NormalHostPath(hostPath, "/");
    const AssignEntry* best = nullptr;
    size_t bestLength = 0;
    std::string bestRemainder;
    const std::vector<AssignEntry> assigns = AllAssigns();
    for (const AssignEntry& assign : assigns) {
      for (const std::string& dir : assign.hostDirs) {
        std::string remainder;
        if (Below(normal, dir, remainder) && (best == nullptr || dir.size() > bestLength)) {
          best = &assign;
          bestLength = dir.size();
          bestRemainder = std::move(remainder);
        }
      }
    }
    if (best == nullptr) return VolumeForm(normal);
    return best->name + ":" + bestRemainder;
  } catch (...) {
    return {};
  }
}

}  // namespace corvane::dos
