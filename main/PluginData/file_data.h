// The per-file record: made on first request, freed with the file entry.
#pragma once

#include "frame/plugin_interface.h"
#include "main/PluginData/PluginData.h"

namespace vendral {

PluginFileData* GetPluginFileData(PluginInterface* self, HostApp* app, HostProject* project,
                                  HostFile* file);
void FreePluginFileData(PluginInterface* self, HostApp* app, HostProject* project, HostFile* file);
void FreeFunctionExtra(PluginInterface* self, HostApp* app, Function* function);

}  // namespace vendral
