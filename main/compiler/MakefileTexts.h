// The generator's messages in the build output.
#pragma once

#include "frame/catalog.h"

namespace vendral::msg {

inline constexpr CatString kCreatingMakefile{7001, "Creating Makefile..."};
inline constexpr CatString kMakefileFailed{7003, "Failed to create Makefile"};
inline constexpr CatString kGeneratingDependencies{7017, "Generating dependencies for file: %s"};

}  // namespace vendral::msg
