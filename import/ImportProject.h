// Slot 41: a StormC project becomes the fresh project the host made for it.
#pragma once

#include <cstdint>

#include "frame/plugin_interface.h"

namespace vendral {

// 1 when at least one file of the StormC project at path was added; then
// the project is named after it, its directory is the StormC file's and
// the current one. Acts only for the import entry's own kind (0xFFFF).
uint32_t ImportProject(PluginInterface* self, HostApp* app, HostProject* project, const char* path,
                       uintptr_t entryKind);

}  // namespace vendral
