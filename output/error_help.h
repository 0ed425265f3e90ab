// The help text for a build message (slot 72), from the error-help entries
// the host loaded at start.
#pragma once

#include "frame/plugin_interface.h"
#include "host/errorhelp.h"

namespace vendral {

// The help of the first entry for the project's compiler kind with a
// pattern that matches line; none without a line, a project with
// PluginData or a match, and none for gcc's echo of a source line. The
// text belongs to the list.
const char* FindErrorHelp(PluginInterface* self, const char* line, HostProject* project,
                          const ErrorHelpList* list);

}  // namespace vendral
