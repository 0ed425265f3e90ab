// The import's texts with their catalog numbers.
#pragma once

#include "frame/catalog.h"

namespace vendral::msg {

inline constexpr CatString kNoSuitableFiles{
    12000, "No suitable files found in project:\n\nImport of project aborted."};
inline constexpr CatString kProjectLabel{26000, "Project:"};
// From the host's catalog.
inline constexpr CatString kOldDictionary{
    34003,
    "\nThe dictionary found on disk is an\nold version and needs to be updated\n\nCreate a new "
    "dictionary now?\n"};
inline constexpr CatString kNoDictionary{
    34004, "\nThe dictionary was not found on disk\n\nDo you want to create it now?\n"};

}  // namespace vendral::msg
