// Names given to delete and copy: plain AmigaDOS names, or a wildcard
// pattern in the last component ("T:#?.o").
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace corvane::process {

struct NamedObject {
  std::string name;      // as printed: the directory part as written plus the entry
  std::string hostPath;  // where it is on this machine
};

struct NameExpansion {
  bool wildcard = false;
  // A plain name is itself, whether it exists or not; a pattern gives the
  // matching entries of its directory, sorted by name.
  std::vector<NamedObject> objects;
  int32_t error = 0;  // the pattern's directory could not be read
};

// Patterns match without regard to case, as AmigaDOS names do.
NameExpansion ExpandName(const std::string& name);

// The calling thread's current directory as a host path, never empty.
std::string CurrentDirectory();

}  // namespace corvane::process
