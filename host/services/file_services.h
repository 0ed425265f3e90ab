// Host operations on files and file names.
#pragma once

#include <cstdint>
#include <string>

class FileServices {
 public:
  virtual ~FileServices() = default;
  // True for an existing object that is not a directory.
  virtual bool FileExists(const char* path) = 0;
  // True when both paths name the same file (names compared without regard
  // to case, or the same object on disk).
  virtual bool SamePath(const char* a, const char* b) = 0;
  // The files (not directories) below a directory, its whole tree; links
  // count as files and are not followed. 0 when it cannot be read.
  virtual int64_t CountFiles(const char* dir) = 0;
  // A date stamp given in seconds since the system's epoch (1 Jan 1978) as
  // the user reads dates.
  virtual std::string FormatDateStamp(uint32_t seconds) = 0;
};
