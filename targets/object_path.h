// The object file a source file compiles to.
#pragma once

#include <optional>
#include <string>

namespace vendral {

// The path with the ".c" that begins the file name's extension (from its
// last dot) replaced by ".o" and the rest dropped: x.c, x.cpp, x.c++ give
// x.o, net.compat.c gives net.compat.o; none when the extension does not
// begin with ".c" (x.s, x.C, x.c.orig).
std::optional<std::string> ObjectPath(const std::string& sourcePath);

}  // namespace vendral
