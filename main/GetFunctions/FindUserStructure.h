// Looking up a structure of the project's own sources by the start of its name.
#pragma once

#include <string_view>

#include "main/GetFunctions/Function.h"

namespace vendral {

// The first structure entry whose name begins with name: in the loaded C/C++
// documents of the project tree, in tree order, then in the project's current
// document (unless it is left out of the search). Case is ignored unless
// exactCase. None for an empty name or when nothing matches.
Function* FindUserStructure(HostProject* project, std::string_view name, bool exactCase);

}  // namespace vendral
