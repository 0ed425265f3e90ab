// Writing the dictionary file.
#pragma once

#include <cstdint>

#include "frame/plugin_interface.h"

namespace vendral {

struct LibraryBase;

// main34: writes the dictionary to "Dictionaries/<ld_FileName>" below the
// configuration directory, with a progress window when asked; 1 when saved.
// The old file stays as it was unless the new one was written whole.
uint32_t SaveDictionary(PluginInterface* self, HostApp* app, HostProject* project,
                        LexDictionary* dictionary, uint16_t showProgress);

// Seconds since the system's epoch, now.
int64_t SecondsNow();

}  // namespace vendral
