// Each thread's current directory: AmigaDOS gives every process its own,
// and the stand-in runs processes as threads.
#include <unistd.h>

#include <cerrno>
#include <string>

#include "corvane/paths/host_path.h"
#include "corvane/paths/host_path_text.h"

namespace corvane::dos {

namespace {

thread_local std::string currentHostDir;  // empty: the process's

std::string ProcessDir() {
  std::string buffer(256, '\0');
  while (getcwd(buffer.data(), buffer.size()) == nullptr) {
    if (errno != ERANGE) return "/";  // gone from under us; somewhere that exists
    buffer.resize(buffer.size() * 2);
  }
  buffer.resize(buffer.find('\0'));
  return buffer;
}

}  // namespace

void SetCurrentHostDir(const std::string& hostDir) {
  try {
    currentHostDir = hostDir.empty() ? std::string() : NormalHostPath(hostDir, CurrentHostDir());
  } catch (...) {
  }
}

std::string CurrentHostDir() {
  try {
    return currentHostDir.empty() ? ProcessDir() : currentHostDir;
  } catch (...) {
    return {};
  }
}

bool CurrentHostDirIsSet() {
  return !currentHostDir.empty();
}

}  // namespace corvane::dos
