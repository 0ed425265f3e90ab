// The plug-in's attributes and sections in the host's project file.
#pragma once

#include "frame/plugin_interface.h"
#include "main/PluginData/PluginData.h"

namespace vendral {

void WritePluginAttrs(PluginInterface* self, HostApp* app, PluginData* data, DosFile* file);
void ReadPluginAttrs(PluginInterface* self, HostApp* app, PluginData* data, XmlElement* element);
void WriteProjectSettings(PluginInterface* self, HostApp* app, HostProject* project, DosFile* file);
XmlElement* ReadProjectSetting(PluginInterface* self, HostApp* app, HostProject* project,
                               XmlElement* element);

}  // namespace vendral
