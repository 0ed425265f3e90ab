// The project's files by match path, so that a generation does not walk the
// whole project tree (comparing on disk) for every object and header.
#pragma once

#include <string>
#include <unordered_map>

#include "host/records.h"

namespace vendral {

class ProjectFileIndex {
 public:
  explicit ProjectFileIndex(const HostProject* project);
  // The first file of the tree whose match path equals path, case ignored;
  // none when no match path is spelt that way.
  HostFile* Find(const std::string& path) const;

 private:
  std::unordered_map<std::string, HostFile*> files_;
};

}  // namespace vendral
