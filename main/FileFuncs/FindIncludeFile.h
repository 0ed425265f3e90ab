// The file an #include names, looked for the way the compiler would.
#pragma once

#include <string>

#include "frame/plugin_interface.h"

namespace vendral {

// The full path of the file name names ("dos/dos.h", "\"local.h\"" or
// "<exec/types.h>"), or empty: a local name is looked for beside the
// current file, then in the project's directory; a system name in the
// project's include paths, then in the SDK's include directories. A name
// with a backslash finds nothing.
std::string FindIncludeFile(PluginInterface* self, HostApp* app, HostProject* project,
                            const std::string& name);

}  // namespace vendral
