// What Examine reports of files, directories and links.
#pragma once

#include <string>
#include <vector>

#include "corvane/dos/dos_lock.h"
#include "host/dos.h"

namespace corvane::dos {

// A link is reported as ST_SOFTLINK with ed_Link its target as an absolute
// AmigaDOS path and ed_FileSize the target's size when that is a file.
bool ExamineHostPath(const std::string& hostPath, ExamineData& data);
bool Examine(DosLock* lock, ExamineData& data);
bool ExamineObject(const std::string& name, ExamineData& data);
// Replaces entries with the directory's, sorted by name so that "directory
// order" is the same on every run; ends with IoErr ERROR_NO_MORE_ENTRIES.
bool ExamineDir(DosLock* dir, std::vector<ExamineData>& entries);

}  // namespace corvane::dos
