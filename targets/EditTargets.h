// The target editor window and its "Add Objects" window.
#pragma once

#include <cstdint>

#include "frame/plugin_interface.h"
#include "targets/BuildTarget.h"

namespace vendral {

// Slot 66: 1 when the user confirmed (the edits applied), 0 when the window
// was closed or cancelled, or no target was given. A new target (isNew) is
// added to the project by the caller.
uint32_t EditTargets(PluginInterface* self, HostApp* app, HostProject* project, BuildTarget* target,
                     int32_t isNew);

// Moves the entries the user picks from available to the end of chosen;
// answers how many (0 when the window was closed).
uint32_t AddObjectsWindow(PluginInterface* self, HostApp* app, BuildTarget* target,
                          NodeList* chosen, NodeList* available);

// The targets a name must differ from while the settings window edits its
// copies; none means the project's own targets.
void SetTargetsInEdit(PluginInterface* self, const NodeList* rows);

}  // namespace vendral
