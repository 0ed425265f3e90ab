// A project open in the host: the host's record, its file entries, and the
// plug-in records hung on it, given back to the plug-in when it closes.
#pragma once

#include <list>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "corvane/host/edit_lock.h"
#include "host/records.h"

namespace corvane {

class Host;

// The project tree's four categories in the plug-in's order, with the
// patterns that sort files into them.
struct Categories {
  std::string titles[4];
  std::string patterns[4];
};

class Project {
 public:
  // An empty project served by the host's plug-in: its PluginData made, the
  // four category headings in the tree.
  explicit Project(Host& host);
  ~Project();
  Project(const Project&) = delete;
  Project& operator=(const Project&) = delete;

  HostProject& record() { return record_; }
  const HostProject& record() const { return record_; }
  Host& host() { return host_; }

  // The category (HFT_*) the plug-in's patterns give a file name.
  int32_t CategoryOf(const std::string& path) const;
  // Adds a file entry under its category; the existing entry when the path
  // is already in the project (case ignored). Both cost a lookup, not a
  // walk of the tree, so a project of thousands of files loads in time
  // that grows with its size.
  HostFile* AddFile(const std::string& path, uint32_t flags = 0);
  HostFile* FindFile(const std::string& path);
  // Takes a file entry out of the project tree and gives its plug-in
  // records back; targets are the caller's to update first.
  void RemoveFile(HostFile* file);
  std::list<HostFile*> Files();

  // For the command that read the project from its file: what the file was
  // then (none for a project made afresh), and the lock that keeps other
  // commands' changes out until this one has saved.
  std::optional<ProjectFileState>& fileState() { return fileState_; }
  EditLock& editLock() { return editLock_; }

 private:
  void AddHeadings();
  // The key of byPath_: the path with case folded.
  static std::string PathKey(const std::string& path);

  Host& host_;
  HostProject record_;
  Categories categories_;
  std::list<std::unique_ptr<HostFile>> files_;
  // Every file entry by its path; whatever removes an entry removes it here.
  std::unordered_map<std::string, HostFile*> byPath_;
  // The four headings of the tree, in order: a category's files go before
  // the next heading.
  NodeList::iterator headings_[4];
  std::optional<ProjectFileState> fileState_;
  EditLock editLock_;
};

// The categories as the plug-in describes them.
Categories QueryCategories(Host& host);

}  // namespace corvane
