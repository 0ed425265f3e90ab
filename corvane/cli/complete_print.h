// The help list as the host shows it: for people, with labels in colour on
// a terminal, and as JSON.
#pragma once

#include <cstdio>
#include <string>

#include "corvane/cli/text_out.h"
#include "host/records.h"

namespace corvane::cli {

// A node's label for people: its label parts (the name and a marked
// argument painted to stand out), else its text.
std::string RenderLabel(const ListNode& node, const Style& style);

// Every node on a line of its own, numbered from 1 as --choose counts them,
// indented by generation, hidden ones marked; then the help button.
void PrintHelpList(FILE* out, const HelpListPanel& list, const Style& style);
// One JSON object: result, count, scroll, button and the nodes.
void PrintHelpListJson(FILE* out, const HelpListPanel& list, uint32_t result, int32_t count,
                       int32_t scroll);

}  // namespace corvane::cli
