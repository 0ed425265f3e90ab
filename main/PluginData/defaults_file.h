// The defaults file: settings shared by all projects, kept below the host's
// configuration directory.
#pragma once

#include <string>

#include "main/PluginData/PluginData.h"

namespace vendral {

struct LibraryBase;

// ha_ConfigDir/Plugins/Vendral.plugindef
std::string PluginDefaultsPath(HostApp* app);
// Writes the file in one step (a new file of its own renamed over the old);
// failures are silent.
void WritePluginDefaults(LibraryBase* base, HostApp* app, PluginData* data,
                         const std::string& path);

// Why a defaults file was not read: the XML library's error code and line,
// or code 0 when it parsed but its root is another element.
struct DefaultsReadFailure {
  int32_t code = 0;
  int32_t line = 0;
};

// 1 when the file was read into data; 0 when it does not parse or its root
// is not "plugin_default" (and then why, into failure when given).
int32_t ReadPluginDefaults(LibraryBase* base, HostApp* app, PluginData* data,
                           const std::string& path, DefaultsReadFailure* failure = nullptr);
// The defaults of a first start, the missing constructs and installations,
// and the file written again where that added something. A file there that
// could not be read is first kept beside it as "NAME.broken", with one line
// on the error stream; when it cannot be moved aside, it is not overwritten.
void LoadPluginDefaults(LibraryBase* base, HostApp* app, PluginData* data);

}  // namespace vendral
