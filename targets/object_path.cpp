#include "targets/object_path.h"

namespace vendral {

std::optional<std::string> ObjectPath(const std::string& sourcePath) {
  size_t nameStart = sourcePath.find_last_of(":/");
  nameStart = nameStart == std::string::npos ? 0 : nameStart + 1;
  const size_t dot = sourcePath.rfind('.');
  if (dot == std::string::npos || dot < nameStart || sourcePath.compare(dot, 2, ".c") != 0) {
    return std::nullopt;
  }
  return sourcePath.substr(0, dot) + ".o";
}

}  // namespace vendral
