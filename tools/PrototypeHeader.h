// The prototype header of a C source: every non-static function's
// prototype, handed to the host as a new document "NAME_protos.h".
#pragma once

#include "frame/plugin_interface.h"

namespace vendral {

// file: the source, or none for the project's current file. 1 when a
// header document was made.
int32_t MakePrototypeHeader(PluginInterface* self, HostApp* app, HostProject* project,
                            HostFile* file);

}  // namespace vendral
