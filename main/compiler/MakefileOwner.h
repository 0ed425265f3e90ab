// Whose Makefile a file is. The generator's header lines mark its own; a
// Makefile anyone else wrote is never replaced without asking.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/dos.h"

namespace vendral {

enum class MakefileOwner { kNone, kPlugin, kOther };

// The first lines of a file are the generator's header.
bool HasGeneratorHeader(std::string_view firstLines);

// The project a Makefile of the plug-in's was written for, as its header
// names it; none when the first lines do not.
std::optional<std::string> ProjectOfMakefile(std::string_view firstLines);

// Whose the file at path is; kNone when there is no file to read there.
// onDisk, when given, receives the file's name as the disk spells it.
MakefileOwner OwnerOfMakefile(DosServices& dos, const std::string& path,
                              std::string* onDisk = nullptr);

}  // namespace vendral
