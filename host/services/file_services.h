// Host operations on files and file names.
#pragma once

class FileServices {
 public:
  virtual ~FileServices() = default;
  // True for an existing object that is not a directory.
  virtual bool FileExists(const char* path) = 0;
};
