// Fills the "main" interface: its header and the 82 slots.
#pragma once

#include "frame/plugin_interface.h"

namespace vendral {

struct LibraryBase;

void FillMainInterface(PluginInterface* iface, LibraryBase* base);

}  // namespace vendral
