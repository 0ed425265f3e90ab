// Runs a compiled pattern over a text. Works on sets of automaton states, so
// the cost grows with pattern size times text length instead of blowing up
// on backtracking ("#?a#?b" over kilobytes of text).
#pragma once

#include <cstddef>

#include "corvane/paths/pattern_program.h"

namespace corvane::dos {

// Whether the whole text matches.
bool RunPattern(const PatternProgram& program, const unsigned char* text, size_t length,
                bool ignoreCase);

}  // namespace corvane::dos
