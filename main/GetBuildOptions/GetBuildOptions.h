// The build-options prompt (slot 5): the options for the next build, typed
// or picked from the rules of the project's Makefile.
#pragma once

#include <cstdint>

#include "frame/plugin_interface.h"

namespace vendral {

// Leaves the options in hp_BuildOptions; answers the prompt's result
// (non-zero for OK).
int32_t GetBuildOptions(PluginInterface* self, HostApp* app, HostProject* project);

}  // namespace vendral
