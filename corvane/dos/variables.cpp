#include "corvane/dos/variables.h"

#include <strings.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>

#include "corvane/dos/dos_error.h"
#include "corvane/paths/host_path.h"
#include "host/dos.h"

namespace corvane::dos {

namespace {

struct NoCaseLess {
  bool operator()(const std::string& a, const std::string& b) const {
    return strcasecmp(a.c_str(), b.c_str()) < 0;
  }
};

struct LocalVariables {
  std::mutex mutex;
  std::map<std::string, std::string, NoCaseLess> values;
};

LocalVariables& Locals() {
  static LocalVariables locals;
  return locals;
}

bool GetLocal(const std::string& name, std::string& value) {
  LocalVariables& locals = Locals();
  std::lock_guard lock(locals.mutex);
  auto it = locals.values.find(name);
  if (it == locals.values.end()) {
    return false;
  }
  value = it->second;
  return true;
}

bool GetEnvFile(const std::string& name, std::string& value) {
  const std::string path = ToHostPath("ENV:" + name);
  struct stat st {};
  if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
    return false;
  }
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    return false;
  }
  std::string content((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (!content.empty() && content.back() == '\n') {
    content.pop_back();
  }
  value = std::move(content);
  return true;
}

bool GetEnvironment(const std::string& name, std::string& value) {
  const char* text = std::getenv(name.c_str());
  if (text == nullptr) {
    return false;
  }
  value = text;
  return true;
}

}  // namespace

int32_t GetVar(const std::string& name, std::string& value) {
  if (!name.empty() &&
      (GetLocal(name, value) || GetEnvFile(name, value) || GetEnvironment(name, value))) {
    return static_cast<int32_t>(value.size());
  }
  SetIoErr(ERROR_OBJECT_NOT_FOUND);
  return -1;
}

bool SetVar(const std::string& name, const std::string& value) {
  if (name.empty()) {
    SetIoErr(ERROR_INVALID_COMPONENT_NAME);
    return false;
  }
  LocalVariables& locals = Locals();
  std::lock_guard lock(locals.mutex);
  locals.values[name] = value;
  return true;
}

bool DeleteVar(const std::string& name) {
  LocalVariables& locals = Locals();
  std::lock_guard lock(locals.mutex);
  if (locals.values.erase(name) == 0) {
    SetIoErr(ERROR_OBJECT_NOT_FOUND);
    return false;
  }
  return true;
}

}  // namespace corvane::dos
