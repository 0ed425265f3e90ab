#include "main/compiler/ProjectFileIndex.h"

#include <cctype>

namespace vendral {

namespace {

std::string Folded(const std::string& path) {
  std::string folded = path;
  for (char& c : folded) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return folded;
}

}  // namespace

ProjectFileIndex::ProjectFileIndex(const HostProject* project) {
  if (!project) return;
  for (const ListNode& node : project->hp_Files) {
    auto* file = reinterpret_cast<HostFile*>(node.ln_UserData);
    if (file) files_.emplace(Folded(file->hf_MatchPath), file);
  }
}

HostFile* ProjectFileIndex::Find(const std::string& path) const {
  auto found = files_.find(Folded(path));
  return found == files_.end() ? nullptr : found->second;
}

}  // namespace vendral
