#include "targets/object_path.h"

namespace vendral {

std::optional<std::string> ObjectPath(const std::string& sourcePath) {
  size_t nameStart = sourcePath.find_last_of(":/");
  nameStart = nameStart == std::string::npos ? 0 : nameStart + 1;
  size_t dot = sourcePath.find('.', nameStart);
  if (dot == std::string::npos || sourcePath.compare(dot, 2, ".c") != 0) return std::nullopt;
  return sourcePath.substr(0, dot) + ".o";
}

}  // namespace vendral
