// Each subsystem puts its methods into the "main" table itself.
#pragma once

#include "frame/plugin_interface.h"

namespace vendral {

struct LibraryBase;

void FillProjectDataSlots(PluginInterface* iface);  // main/PluginData, targets
void FillOutputSlots(PluginInterface* iface);       // output
void FillQuickLinkSlots(PluginInterface* iface);    // main/GetFunctions
void FillBuildSlots(PluginInterface* iface);        // main/compiler: the build
void FillMakefileSlots(PluginInterface* iface);     // main/compiler: the Makefile
void FillDictionarySlots(PluginInterface* iface);   // main/dictionary
void FillSettingsSlots(PluginInterface* iface);     // settings
void FillToolSlots(PluginInterface* iface);         // tools: editor and file-node menus
void FillImportSlots(PluginInterface* iface);       // import
void FillHelpSlots(PluginInterface* iface);         // help

// Frees the current dictionary, whatever its use count, when the library goes.
void ReleaseCurrentDictionary(LibraryBase* base);

}  // namespace vendral
