// Project files named on the command line.
#pragma once

#include <memory>
#include <string>

#include "corvane/cli/cli.h"
#include "corvane/host/project.h"

namespace corvane::cli {

// A path as the user typed it (the machine's form) as an absolute AmigaDOS path.
std::string AmigaPathOf(const std::string& hostPath);
// The machine's form of an AmigaDOS path, for messages.
std::string HostPathOf(const std::string& amigaPath);

// Loads the project file and makes it the project in front; none with the
// reason printed.
std::unique_ptr<Project> OpenProjectArg(Host& host, Context& context, const char* command,
                                        const std::string& arg);
// Saves it where it came from; false with the reason printed.
bool SaveProjectArg(Project& project, Context& context, const char* command,
                    const std::string& arg);

}  // namespace corvane::cli
