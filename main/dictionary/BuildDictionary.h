// Building the dictionary from the SDK: options, headers, interface
// descriptions, the syntax file, and putting the new dictionary in place.
#pragma once

#include <cstdint>

#include "frame/plugin_interface.h"

namespace vendral {

// main19: builds a new dictionary, starting from the options of start (or
// from LDB_SYNTAXFUNCTIONS alone); 1 when the new dictionary was made
// current and saved. A cancelled or empty build changes nothing: the old
// dictionary stays current and "c.xml" untouched.
uint32_t BuildDictionary(PluginInterface* self, HostApp* app, HostProject* project,
                         LexDictionary* start);

// main23: asks the question, then builds from the current dictionary's
// options when useCurrent is set.
void ConfirmBuildDictionary(PluginInterface* self, HostApp* app, HostProject* project,
                            const char* question, uint16_t useCurrent);

}  // namespace vendral
