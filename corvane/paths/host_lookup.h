// Following AmigaDOS names through the host's directories, where names do
// not care about case but the host's do.
#pragma once

#include <string>
#include <vector>

namespace corvane::dos {

struct HostLookup {
  std::string path;
  bool exists = false;
};

// Applies steps (as AmigaDosSteps gives them) to the host directory base.
// While the objects exist, each name takes the spelling of the entry it
// matches; from the first missing one on, names are used as written.
HostLookup LookUpSteps(const std::string& base, const std::vector<std::string>& steps);

}  // namespace corvane::dos
