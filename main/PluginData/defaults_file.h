// The defaults file: settings shared by all projects, kept below the host's
// configuration directory.
#pragma once

#include <string>

#include "main/PluginData/PluginData.h"

namespace vendral {

struct LibraryBase;

// ha_ConfigDir/Plugins/Vendral.plugindef
std::string PluginDefaultsPath(HostApp* app);
// Writes the file in one step (a new file renamed over the old); failures are silent.
void WritePluginDefaults(LibraryBase* base, HostApp* app, PluginData* data,
                         const std::string& path);
// 1 when the file was read into data; 0 when it does not parse or its root
// is not "plugin_default".
int32_t ReadPluginDefaults(LibraryBase* base, HostApp* app, PluginData* data,
                           const std::string& path);
// The defaults of a first start, the missing constructs and installations,
// and the file written again where that added something.
void LoadPluginDefaults(LibraryBase* base, HostApp* app, PluginData* data);

}  // namespace vendral
