// The hint beside the build output list for the selected row (slot 70).
#pragma once

#include "frame/plugin_interface.h"

namespace vendral {

// For the project in front; row is a row of its build output list, or none
// when nothing is selected. A catalog text, or none without a project.
const char* GetResultHint(PluginInterface* self, HostApp* app, const ListNode* row);

}  // namespace vendral
