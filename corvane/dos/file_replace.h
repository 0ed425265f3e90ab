// Saving a whole file safely when several processes may save it at once:
// each save writes a temporary file of its own beside the file and renames
// it over the file when complete. Saves of one file take turns through a
// lock file, so the last one wins with a whole file and may tidy up what a
// killed save left behind.
#pragma once

#include <string>

#include "corvane/dos/dos_file.h"

namespace corvane::dos {

// Waits for other saves of the file to finish, then opens a new, empty
// temporary file beside it: beside the file a link points at, when name is
// a link. The new file gets the old one's protection and group. None with
// IoErr set when the file is a directory or nothing can be created there.
DosFile* OpenReplacement(const std::string& name);
// keep: writes out, syncs and renames the temporary file over the file, and
// answers whether it is in place (IoErr says why not). Otherwise, and on
// any failure, the temporary file goes and the old file stays. Either way
// the handle is freed and the next save may go on.
bool CloseReplacement(DosFile* file, bool keep);
bool IsReplacement(const DosFile* file);

// How the temporary and lock files of a save of the file called base are
// named, for those who tidy up or look.
std::string ReplacementPrefix(const std::string& base);
std::string SaveLockName(const std::string& base);

}  // namespace corvane::dos
