// The pen of a build output line (slot 8): normal, warning or error, or for
// a continuation line the pen of the line before it.
#pragma once

#include <cstdint>

#include "frame/plugin_interface.h"

namespace vendral {

// Classifies by the compiler kind of the project in front. Remembers its
// answer for the next call, whichever build or project makes it.
int32_t ClassifyOutputLine(PluginInterface* self, HostApp* app, const char* line);

}  // namespace vendral
