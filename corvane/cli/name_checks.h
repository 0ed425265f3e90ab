// What the project may hold: names the Makefile can carry and texts
// without control characters. The commands that change a project check
// here first, so that a bad name is refused before anything is saved.
#pragma once

#include <optional>
#include <string>

namespace corvane::cli {

// Why a value cannot be kept: it holds a control character (a newline
// would also break the project file's XML). None when it can.
std::optional<std::string> ControlCharacterIn(const std::string& value);

// Why make cannot name the file at an AmigaDOS path of the project in
// directory: the Makefile gives a file inside the directory relative to it,
// so only that part counts. None when it can.
std::optional<std::string> UnnameableFile(const std::string& directory, const std::string& path);

// Why a target cannot have this name: make cannot name it, or a "$" name
// is not made of plain variable references. None when it can.
std::optional<std::string> BadTargetName(const std::string& name);

// Why this cannot be a Makefile variable's name. None when it can.
std::optional<std::string> BadVariableName(const std::string& name);

// Why a host path cannot become an AmigaDOS path: a ':' in one of its
// names would end a volume name there. None when it can.
std::optional<std::string> ColonInName(const std::string& hostPath);

}  // namespace corvane::cli
