// Host operations on files and file names.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

struct HostApp;

class FileServices {
 public:
  virtual ~FileServices() = default;
  // True for an existing object that is not a directory.
  virtual bool FileExists(const char* path) = 0;
  // True when both paths name the same file: names equal but for case, or
  // the same object on disk. Two normal paths (below) on the same volume
  // are answered from their text alone, without the disk: they name the
  // same file exactly when they are equal but for case.
  virtual bool SamePath(const char* a, const char* b) = 0;
  // The files (not directories) below a directory, its whole tree; links
  // count as files and are not followed. 0 when it cannot be read.
  virtual int64_t CountFiles(const char* dir) = 0;
  // A date stamp given in seconds since the system's epoch (1 Jan 1978) as
  // the user reads dates.
  virtual std::string FormatDateStamp(uint32_t seconds) = 0;
  // The drawer and file parts of a path, each cut to its size - 1
  // characters; 0 when the path has neither.
  virtual int32_t SplitPath(HostApp* app, const char* path, std::string& drawer, size_t drawerSize,
                            std::string& file, size_t fileSize) = 0;
};

// A normal AmigaDOS path: a volume, then names separated by single '/',
// none of them "." or ".." and no '/' at the end ("Work:src/a.c", "Work:").
inline bool IsNormalPath(std::string_view path) {
  const size_t colon = path.find(':');
  if (colon == 0 || colon == std::string_view::npos) return false;
  if (path.find('/') < colon || path.find(':', colon + 1) != std::string_view::npos) return false;
  std::string_view rest = path.substr(colon + 1);
  if (rest.empty()) return true;
  while (true) {
    const size_t slash = rest.find('/');
    const std::string_view name = rest.substr(0, slash);
    if (name.empty() || name == "." || name == "..") return false;
    if (slash == std::string_view::npos) return true;
    rest.remove_prefix(slash + 1);
  }
}

// The volume of a path with one, without its ':' ("Work" for "Work:a.c").
inline std::string_view PathVolume(std::string_view path) {
  const size_t colon = path.find(':');
  return colon == std::string_view::npos ? std::string_view() : path.substr(0, colon);
}
