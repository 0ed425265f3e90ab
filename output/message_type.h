// What kind of location a build output line carries (slot 6).
#pragma once

#include <cstdint>

#include "frame/plugin_interface.h"

namespace vendral {

// Message types.
constexpr uint32_t MT_NONE = 0;      // nothing to look for
constexpr uint32_t MT_LINKER = 1;    // a linker message (GCC: "text+0x", a section place)
constexpr uint32_t MT_COMPILER = 2;  // file:line:column, or vbcc's "in line N of "file""
constexpr uint32_t MT_FILE = 3;      // GCC's "       file '...'" without a colon

// By the compiler kind of the project in front.
uint32_t GetMessageType(PluginInterface* self, HostApp* app, const char* line);

}  // namespace vendral
