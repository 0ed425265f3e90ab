// The stand-in's file handle behind DosFile: a descriptor with its own read
// and write buffers, so FGets and BytesWaiting work on files and pipes alike.
#pragma once

#include <cstdint>
#include <string>

#include "corvane/dos/file_lock.h"

struct DosFile {
  int df_Fd = -1;
  bool df_OwnsFd = true;
  std::string df_HostPath;    // empty for pipes
  std::string df_ReadBuffer;  // bytes read ahead, from df_ReadPos on
  size_t df_ReadPos = 0;
  std::string df_WriteBuffer;  // bytes not yet written
  int32_t df_WriteError = 0;   // IoErr of the first write that failed; it sticks
  // A replacement (file_replace.h): the file it is to replace, and the lock
  // that keeps other saves of it waiting.
  std::string df_Replaces;
  corvane::dos::LockFile df_SaveLock;
};

namespace corvane::dos {

// Writes out df_WriteBuffer; false on a write error. Done before a descriptor
// is handed to a command.
bool FlushDosFile(DosFile* file);

}  // namespace corvane::dos
