// The Makefile generator (slot 1): writes the project's Makefile for GNU
// make from its targets, files and settings.
#pragma once

#include <cstdint>

#include "frame/plugin_interface.h"

namespace vendral {

// Reports through the build output; answers 0. The old Makefile stays
// until the new one is complete, and PRJF_MAKESTALE is cleared only then.
uint32_t WriteMakefile(PluginInterface* self, HostApp* app, HostProject* project);

// The same, answering whether the Makefile was written. It is not when a
// name in the project cannot be said in make, when two sources would make
// one object, when the user keeps a Makefile of someone else's in its
// place, or when the file cannot be written.
bool WriteProjectMakefile(PluginInterface* self, HostApp* app, HostProject* project);

}  // namespace vendral
