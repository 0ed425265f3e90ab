// Variables: the process's local ones (SetVar) first, then the file
// ENV:<name>, then the process environment. Local names are compared
// without regard to case, as AmigaDOS does.
#pragma once

#include <cstdint>
#include <string>

namespace corvane::dos {

// The value's length, or -1 (ERROR_OBJECT_NOT_FOUND) when it is unset.
int32_t GetVar(const std::string& name, std::string& value);
// Sets a local variable.
bool SetVar(const std::string& name, const std::string& value);
// Removes a local variable; false when there was none.
bool DeleteVar(const std::string& name);

}  // namespace corvane::dos
