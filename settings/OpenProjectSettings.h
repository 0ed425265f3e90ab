// The project settings window (slot 4).
#pragma once

#include <cstdint>

#include "frame/plugin_interface.h"

namespace vendral {

// 1 when the settings were saved; 0 when they were discarded, nothing
// changed, or the window could not be made. page: 0 General (the name
// field active), 1 Targets, 2 Help, 3 the reduced window; or one of the
// Makefile content editors alone (kContentEditorRules, ...), which answers
// 1 when the list was changed and accepted.
constexpr int32_t kContentEditorRules = 16;
constexpr int32_t kContentEditorIncludes = 17;
constexpr int32_t kContentEditorVariables = 18;

uint16_t OpenProjectSettings(PluginInterface* self, HostApp* app, HostProject* project,
                             PluginData* settings, int32_t page);

}  // namespace vendral
