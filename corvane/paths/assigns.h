// The process-wide assign table behind SetAssign/GetAssign, for the mapping
// code that needs all of it at once.
#pragma once

#include <string>
#include <vector>

namespace corvane::dos {

struct AssignEntry {
  std::string name;  // as last set
  std::vector<std::string> hostDirs;
};

// A copy of the table, ordered by name without regard to case.
std::vector<AssignEntry> AllAssigns();

}  // namespace corvane::dos
