// The build launcher: decides about the Makefile, checks the builder and
// starts the build process.
#pragma once

#include "frame/plugin_interface.h"

namespace vendral {

void StartBuild(PluginInterface* self, HostApp* app, HostProject* project, const char* options);

}  // namespace vendral
