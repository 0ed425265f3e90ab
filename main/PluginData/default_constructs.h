// The code constructs every user starts with.
#pragma once

#include "main/PluginData/PluginData.h"

namespace vendral {

struct LibraryBase;

// Appends for, switch, while and do, as the host makes them; a construct
// the host cannot make is left out.
void AddDefaultConstructs(LibraryBase* base, HostApp* app, PluginData* data);

}  // namespace vendral
