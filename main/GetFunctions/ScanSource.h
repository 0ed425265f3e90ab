// Scanning a document into its Quick-Link lists.
#pragma once

#include <cstdint>

#include "frame/plugin_interface.h"

namespace vendral {

// Rebuilds all Quick-Link lists of file and, unless noRefresh, the visible
// list when the document is shown in front.
void ScanSource(PluginInterface* self, HostApp* app, HostProject* project, HostFile* file,
                uint16_t noRefresh);

}  // namespace vendral
