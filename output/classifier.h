// The pen of a build output line (slot 8): normal, warning or error, or for
// a continuation line the pen of the line before it.
#pragma once

#include <cstdint>

#include "frame/plugin_interface.h"
#include "host/host_services.h"

namespace vendral {

// Classifies by the compiler kind of the project in front. Remembers its
// answer for the next call, whichever build or project makes it.
int32_t ClassifyOutputLine(PluginInterface* self, HostApp* app, const char* line);

// The pen of a line after a line shown in the pen before, and whether the
// line's own text chose it. Lines that go on with a message (source echo,
// notes, continuations) take the pen before and do not choose their own:
// only lines that choose a warning or error pen count as one. gcc's
// include chain is shown normal but leaves the pen before for the line
// after it.
struct LinePen {
  int32_t pen = 0;
  bool own = false;
  bool keepsPenBefore = false;  // the next line still follows the pen before this one
};
LinePen ChoosePen(HostServices* host, const HostApp* app, const char* line, int32_t before);

}  // namespace vendral
