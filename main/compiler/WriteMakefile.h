// The Makefile generator (slot 1): writes the project's Makefile for GNU
// make from its targets, files and settings.
#pragma once

#include <cstdint>

#include "frame/plugin_interface.h"

namespace vendral {

// Reports through the build output; answers 0. The old Makefile stays
// until the new one is complete, and PRJF_MAKESTALE is cleared only then.
uint32_t WriteMakefile(PluginInterface* self, HostApp* app, HostProject* project);

}  // namespace vendral
