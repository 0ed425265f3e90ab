// The generator's messages in the build output and its question.
#pragma once

#include "frame/catalog.h"

namespace vendral::msg {

inline constexpr CatString kCreatingMakefile{7001, "Creating Makefile..."};
inline constexpr CatString kMakefileFailed{7003, "Failed to create Makefile"};
inline constexpr CatString kGeneratingDependencies{7017, "Generating dependencies for file: %s"};

inline constexpr CatString kUnnameable{
    7110, "Makefile not written: make cannot name \"%s\": it holds %s"};
inline constexpr CatString kSameObject{
    7111, "Makefile not written: \"%s\" and \"%s\" both compile to \"%s\""};
inline constexpr CatString kLineBreak{7112, "Makefile not written: this text holds %s: \"%s\""};
inline constexpr CatString kForeignQuestion{
    7113,
    "\nThe file\n\n%s\n\nwas not written by corvane.\n\n\x1b"
    "cReplace it with the project's Makefile?\n"};
inline constexpr CatString kForeignButtons{7114, "_Replace|_Keep it"};
inline constexpr CatString kForeignKept{
    7115, "Makefile not written: %s is not the project's own and was kept"};

}  // namespace vendral::msg
