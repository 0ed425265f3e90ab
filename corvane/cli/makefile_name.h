// The name of a new project's Makefile beside a Makefile of someone else's.
#pragma once

#include <optional>
#include <string>

#include "corvane/cli/cli.h"

namespace corvane::cli {

// Next to a Makefile of the directory's own (make -f needs the case of the
// name, but AmigaDOS names ignore it) or one written for another project in
// the same directory, the project's gets a name of its own, said on the
// output.
void ChooseMakefileName(Host& host, Context& context, HostProject& p);

// The project another than p whose Makefile p's Makefile is (its header
// names that project); none when it is p's own, not the plug-in's or absent.
std::optional<std::string> MakefileOfAnotherProject(Host& host, const HostProject& p);

}  // namespace corvane::cli
