// The plug-in's self-description: GetPluginAttrs (slot 0) and SetPluginAttrs
// (slot 78).
#pragma once

#include <cstdint>

#include "frame/plugin_interface.h"

struct PluginData;

namespace vendral {

struct LibraryBase;

uint32_t GetPluginAttrs(PluginInterface* self, HostApp* app, PluginData* data, const TagItem* tags);
uint32_t SetPluginAttrs(PluginInterface* self, HostApp* app, PluginData* data, const TagItem* tags);

// Availability answers for the project in front (tags 40 to 42): 1 when the
// action cannot be taken now.
uint32_t CompileDisabled(LibraryBase* base, HostApp* app, HostProject* project);
uint32_t RunDisabled(LibraryBase* base, HostApp* app, HostProject* project);
uint32_t DebugDisabled(LibraryBase* base, HostApp* app, HostProject* project);

// The 24 words answered for tag 47.
extern const uint16_t kTag47Words[24];

}  // namespace vendral
