// The object file a source file compiles to.
#pragma once

#include <optional>
#include <string>

namespace vendral {

// The path with the ".c" that begins the file name's extension replaced by
// ".o" and the rest dropped (x.c, x.cpp, x.c++ give x.o); none when the
// extension does not begin with ".c" (x.s, x.C).
std::optional<std::string> ObjectPath(const std::string& sourcePath);

}  // namespace vendral
