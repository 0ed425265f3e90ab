// Making, reloading and freeing a project's PluginData, and what the host
// asks of it.
#pragma once

#include "frame/plugin_interface.h"
#include "main/PluginData/PluginData.h"

namespace vendral {

PluginData* AllocPluginData(PluginInterface* self, HostApp* app);
void FreePluginData(PluginInterface* self, HostApp* app, PluginData* data);
void ReloadPluginDefaults(PluginInterface* self, HostApp* app, HostProject* project,
                          PluginData* data);
NodeList* GetIndentRules(PluginInterface* self, HostApp* app, PluginData* data);
NodeList* GetOutdentRules(PluginInterface* self, HostApp* app, PluginData* data);
uint32_t UseTabIndent(PluginInterface* self, HostApp* app, PluginData* data);

// The images of menus and windows, by index.
extern const char* const kPluginImageNames[kPluginImageCount];

}  // namespace vendral
