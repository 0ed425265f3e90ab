// Host operations on files and file names.
#pragma once

class FileServices {
 public:
  virtual ~FileServices() = default;
  // True for an existing object that is not a directory.
  virtual bool FileExists(const char* path) = 0;
  // True when both paths name the same file (names compared without regard
  // to case, or the same object on disk).
  virtual bool SamePath(const char* a, const char* b) = 0;
};
