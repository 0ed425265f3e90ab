#include "targets/ProjectFileIndex.h"

#include <limits>

namespace vendral {

namespace {

std::string Folded(std::string_view text) {
  std::string folded(text);
  for (char& c : folded) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + ('a' - 'A'));
  }
  return folded;
}

}  // namespace

ProjectFileIndex::ProjectFileIndex(HostServices* host, const HostProject* project) : host_(host) {
  if (!project) return;
  size_t order = 0;
  for (const ListNode& node : project->hp_Files) {
    auto* file = reinterpret_cast<HostFile*>(node.ln_UserData);
    if (!file) continue;
    const Entry entry{order++, file};
    files_.push_back(entry);
    if (IsNormalPath(file->hf_MatchPath)) {
      byPath_.emplace(Folded(file->hf_MatchPath), entry);
      byVolume_[Folded(PathVolume(file->hf_MatchPath))].push_back(entry);
    } else {
      others_.push_back(entry);
    }
  }
}

bool ProjectFileIndex::Same(const Entry& entry, const std::string& path) const {
  return host_ && host_->SamePath(entry.file->hf_MatchPath.c_str(), path.c_str());
}

HostFile* ProjectFileIndex::Find(const std::string& path) const {
  if (!IsNormalPath(path)) {
    for (const Entry& entry : files_) {
      if (Same(entry, path)) return entry.file;
    }
    return nullptr;
  }
  // Among normal paths of one volume the text decides; the host is asked
  // only about files on other volumes and those with other paths, and only
  // about those before the file the text found.
  const auto found = byPath_.find(Folded(path));
  const Entry* best = found == byPath_.end() ? nullptr : &found->second;
  size_t limit = best ? best->order : std::numeric_limits<size_t>::max();
  auto consider = [&](const std::vector<Entry>& entries) {
    for (const Entry& entry : entries) {
      if (entry.order >= limit) break;
      if (Same(entry, path)) {
        best = &entry;
        limit = entry.order;
      }
    }
  };
  consider(others_);
  const std::string volume = Folded(PathVolume(path));
  for (const auto& [otherVolume, entries] : byVolume_) {
    if (otherVolume != volume) consider(entries);
  }
  return best ? best->file : nullptr;
}

}  // namespace vendral
