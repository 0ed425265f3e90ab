// The per-file record: made on first request, freed with the file entry.
#pragma once

#include "frame/plugin_interface.h"
#include "main/PluginData/PluginData.h"

namespace vendral {

PluginFileData* GetPluginFileData(PluginInterface* self, HostApp* app, HostProject* project,
                                  HostFile* file);
// Frees the kind-specific data of a Quick-Link entry.
void FreeFunctionExtra(PluginInterface* self, HostApp* app, Function* function);
void FreePluginFileData(PluginInterface* self, HostApp* app, HostProject* project, HostFile* file);

}  // namespace vendral
