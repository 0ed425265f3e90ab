// A file's own settings in the host's project file: custom compile switches
// and whether the Makefile leaves it out.
#pragma once

#include "frame/plugin_interface.h"

namespace vendral {

void WriteFileAttributes(PluginInterface* self, HostApp* app, HostProject* project, DosFile* file,
                         HostFile* entry);
void ReadFileAttributes(PluginInterface* self, HostApp* app, HostProject* project,
                        XmlElement* element, HostFile* entry);

}  // namespace vendral
