// The file, line and column a build output line points at (slot 7).
#pragma once

#include <cstdint>

#include "frame/plugin_interface.h"

namespace vendral {

// ParseMessageLocation's answers.
constexpr uint32_t ML_NONE = 0;   // the line names no place
constexpr uint32_t ML_PLACE = 1;  // file, line and column; a line of 0: look at earlier rows
constexpr uint32_t ML_FILE = 2;   // the file alone, no line in it (ld's place in a section)

// By the compiler kind of the given project and the message type of the
// line (GetMessageType). ML_PLACE when the line had the form of a location,
// even one without a line number (then *lineOut is 0 and the caller looks
// at earlier lines); ML_FILE when it names a file but no line in it, which
// is all there is to know; ML_NONE otherwise. The file is in AmigaDOS
// form, the line counts from 1, the column from 0. line is cut up: pass a
// copy.
uint32_t ParseMessageLocation(PluginInterface* self, HostApp* app, HostProject* project, char* line,
                              uint32_t type, char* fileOut, uint32_t fileOutSize, int32_t* lineOut,
                              int32_t* columnOut);

}  // namespace vendral
