// Texts of the build launcher and the build process.
#pragma once

#include "frame/catalog.h"

namespace vendral::msg {

inline constexpr CatString kMakefileUpToDate{7013, "The Makefile is up-to-date"};
inline constexpr CatString kMakefileCreated{7002, "Makefile created, continuing..."};
inline constexpr CatString kMakefileCreationOff{
    7004, "Makefile creation turned off in project settings, using existing..."};
inline constexpr CatString kManualEditing{7005, "Manual editing selected."};
inline constexpr CatString kNoBuilder{7007, "Error: No builder selected for this project"};
inline constexpr CatString kProcessFailed{7012, "The build process failed to start"};
inline constexpr CatString kStaleButtons{7018, "_Edit script|_Create new script|_Ignore changes"};
inline constexpr CatString kBuildingAll{7006, "Building entire project..."};
inline constexpr CatString kStreamFailed{
    7020, "Failed to open communication stream with Build process, aborting"};
inline constexpr CatString kNoLogName{7015, "Could not create log, no file name supplied"};
inline constexpr CatString kComplete{
    7009, "Build of \"%s\" using %s complete: %ld warnings   %ld errors"};
inline constexpr CatString kLogCreated{7016, "Logfile created as: %s"};
inline constexpr CatString kUpToDate{7011, "Project is now synchronised and up to date"};
inline constexpr CatString kElapsed{7014, "Elapsed time: %ld hour%s %ld minute%s and %ld second%s"};
inline constexpr CatString kBuilderFailed{7116, "The builder failed with return code %ld"};
inline constexpr CatString kBuilderNotStarted{7117, "The builder could not be started: %s"};

// From the host's catalog.
inline constexpr CatString kStaleQuestion{
    31006,
    "\nThe changes made to the project should be reflected in the buildscript.\n\n\x1b"
    "cHow do you wish to proceed?\n"};
inline constexpr CatString kRebuildQuestion{
    31009,
    "\nA complete build of the project has not been\n\x1b"
    "csuccessfully completed since it was requested.\n\n\x1b"
    "cWould you like to rebuild now?\n"};
inline constexpr CatString kRebuildButtons{1127, "_Yes|_Forget|_No"};
inline constexpr CatString kAborted{31003, "Build process aborted"};

}  // namespace vendral::msg
