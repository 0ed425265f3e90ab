// Paths between the two forms a build meets: AmigaDOS paths in the project
// ("Work:src/x.c", "/" for the parent) and the Unix-style paths the SDK's
// make and GCC read and write ("/Work/src/x.c", ".." for the parent).
// Slots 2 and 3.
#pragma once

#include <cstdint>

#include "frame/plugin_interface.h"

namespace vendral {

// make's form of an AmigaDOS path, in out (outSize bytes with the
// terminator). None when out is none or a path with a volume does not fit;
// a relative path that does not fit is cut.
char* ToUnixPath(PluginInterface* self, const char* path, char* out, uint32_t outSize);

// The AmigaDOS form of a path from make's or GCC's output, up to a newline;
// cut to fit outSize. Without a buffer, path itself.
const char* ToAmigaPath(PluginInterface* self, const char* path, char* out, uint32_t outSize);

}  // namespace vendral
