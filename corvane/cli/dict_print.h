// Dictionary entries for people and for programs.
#pragma once

#include <cstdio>
#include <string>

#include "corvane/cli/text_out.h"
#include "host/dictionary.h"

namespace corvane::cli {

// The entry with every field and member, as indented text.
void PrintEntryText(FILE* out, const Style& style, const LexNode& entry);
// The same as one JSON object (no line end).
std::string EntryJson(const LexNode& entry);

}  // namespace corvane::cli
