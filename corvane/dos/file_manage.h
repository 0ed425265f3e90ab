// Making, removing and renaming objects, and setting their dates.
#pragma once

#include <string>

#include "corvane/dos/dos_lock.h"
#include "host/dos.h"

namespace corvane::dos {

// A file, a link or an empty directory, unless delete-protected.
bool DeleteFile(const std::string& name);
// Never replaces an existing object (ERROR_OBJECT_EXISTS), but may change
// only the case of a name.
bool Rename(const std::string& from, const std::string& to);
// rename(2): replaces the target in one step.
bool ReplaceFile(const std::string& from, const std::string& to);
// Answers an exclusive lock on the new directory.
DosLock* CreateDir(const std::string& name);
// Sets the modification time; the access time is left alone.
bool SetFileDate(const std::string& name, const DateStamp& date);

}  // namespace corvane::dos
