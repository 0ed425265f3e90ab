// Host operations on files and file names.
#pragma once

#include <cstddef>
#include <string>

#include <cstdint>

struct HostApp;

class FileServices {
 public:
  virtual ~FileServices() = default;
  // True for an existing object that is not a directory.
  virtual bool FileExists(const char* path) = 0;
  // True when both paths name the same file (names compared without regard
  // to case, or the same object on disk).
  virtual bool SamePath(const char* a, const char* b) = 0;
  // The drawer and file parts of a path, each cut to its size - 1
  // characters; 0 when the path has neither.
  virtual int32_t SplitPath(HostApp* app, const char* path, std::string& drawer, size_t drawerSize,
                            std::string& file, size_t fileSize) = 0;
};
