// The Quick-Link panel of corvane quicklink, for people and for programs.
#pragma once

#include <string>

#include "corvane/cli/cli.h"

namespace corvane::cli {

// The panel as the host shows it: headings, entries with their hints.
void PrintText(Context& context, HostApp& app);
// The same under a line naming the file, as one part of a listing of many.
void PrintTextOfFile(Context& context, HostApp& app, const std::string& path, bool first);

// The panel as a JSON array, one node a line.
void PrintJson(Context& context, HostApp& app);
// One file's panel as one line of JSON Lines: {"file": ..., "nodes": [...]}.
void PrintJsonLine(Context& context, HostApp& app, const std::string& path);
// A file that could not be read, as a line: {"file": ..., "error": ...}.
void PrintJsonLineError(Context& context, const std::string& path, const std::string& error);

}  // namespace corvane::cli
