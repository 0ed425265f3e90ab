// The editors of the Makefile content: custom includes, variables and rules.
#pragma once

#include <cstdint>

#include "frame/plugin_interface.h"

namespace vendral {

// Non-zero when the list was changed and accepted.
uint32_t EditCustomIncludes(PluginInterface* self, HostApp* app, HostProject* project);
uint32_t EditCustomVariables(PluginInterface* self, HostApp* app, HostProject* project);
uint32_t EditCustomRules(PluginInterface* self, HostApp* app, HostProject* project);

}  // namespace vendral
