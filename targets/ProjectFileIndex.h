// The project's files by match path, so that finding the file a name stands
// for (a target entry, an included header) costs a lookup instead of a walk
// of the whole project tree comparing names on disk.
#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/host_services.h"
#include "host/records.h"

namespace vendral {

class ProjectFileIndex {
 public:
  // The files of the project tree as they are now.
  ProjectFileIndex(HostServices* host, const HostProject* project);
  // The first file of the tree whose match path names the same file as
  // path (the host's SamePath), as a walk of the tree would find it; none
  // when no file does.
  HostFile* Find(const std::string& path) const;

 private:
  struct Entry {
    size_t order;  // place in the tree
    HostFile* file;
  };
  bool Same(const Entry& entry, const std::string& path) const;

  HostServices* host_;
  std::vector<Entry> files_;
  // Normal match paths, case folded: the first file of each.
  std::unordered_map<std::string, Entry> byPath_;
  // Files with a normal match path by their volume, case folded, in order.
  std::unordered_map<std::string, std::vector<Entry>> byVolume_;
  // Files whose match path is not normal, in order: only the host can tell
  // which names they share a file with.
  std::vector<Entry> others_;
};

}  // namespace vendral
