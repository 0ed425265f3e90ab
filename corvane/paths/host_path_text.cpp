#include "corvane/paths/host_path_text.h"

namespace corvane::dos {

std::string NormalHostPath(const std::string& path, const std::string& base) {
  const std::string full = !path.empty() && path.front() == '/' ? path : base + "/" + path;
  std::vector<std::string> names;
  size_t i = 0;
  while (i < full.size()) {
    size_t end = full.find('/', i);
    if (end == std::string::npos) end = full.size();
    const std::string name = full.substr(i, end - i);
    if (name == "..") {
      if (!names.empty()) names.pop_back();
    } else if (!name.empty() && name != ".") {
      names.push_back(name);
    }
    i = end + 1;
  }
  std::string result;
  for (const std::string& name : names) result += "/" + name;
  return result.empty() ? "/" : result;
}

std::string HostParent(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos || slash == 0) return "/";
  return path.substr(0, slash);
}

std::string HostJoin(const std::string& dir, const std::string& name) {
  return dir == "/" ? "/" + name : dir + "/" + name;
}

std::vector<std::string> AmigaDosSteps(const std::string& rest) {
  std::vector<std::string> steps;
  size_t i = 0;
  while (i < rest.size()) {
    if (rest[i] == '/') {  // a '/' where a name should start is the parent
      steps.emplace_back();
      ++i;
      continue;
    }
    size_t end = rest.find('/', i);
    if (end == std::string::npos) end = rest.size();
    const std::string name = rest.substr(i, end - i);
    if (name == "..") {
      steps.emplace_back();
    } else if (name != ".") {
      steps.push_back(name);
    }
    i = end < rest.size() ? end + 1 : end;  // the '/' after a name only separates
  }
  return steps;
}

}  // namespace corvane::dos
