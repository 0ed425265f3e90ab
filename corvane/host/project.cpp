#include "corvane/host/project.h"

#include <cctype>

#include <algorithm>

#include "corvane/host/host.h"
#include "corvane/paths/pattern.h"
#include "frame/attr_tags.h"

namespace corvane {

Categories QueryCategories(Host& host) {
  Categories categories;
  PluginInterface* main = host.main();
  if (!main) return categories;
  const uint32_t titleTags[4] = {PLA_HeaderTitle, PLA_SourceTitle, PLA_ObjectTitle, PLA_OtherTitle};
  const uint32_t patternTags[4] = {PLA_HeaderPattern, PLA_SourcePattern, PLA_ObjectPattern,
                                   PLA_OtherPattern};
  for (int i = 0; i < 4; ++i) {
    uintptr_t title = 0, pattern = 0;
    TagItem tags[] = {{titleTags[i], reinterpret_cast<uintptr_t>(&title)},
                      {patternTags[i], reinterpret_cast<uintptr_t>(&pattern)},
                      {TAG_DONE, 0}};
    main->GetPluginAttrs(main, &host.app(), nullptr, tags);
    if (title) categories.titles[i] = reinterpret_cast<const char*>(title);
    if (pattern) categories.patterns[i] = reinterpret_cast<const char*>(pattern);
    host.system().FreeVec(reinterpret_cast<void*>(title));
    host.system().FreeVec(reinterpret_cast<void*>(pattern));
  }
  return categories;
}

Project::Project(Host& host) : host_(host), categories_(QueryCategories(host)) {
  record_.hp_Plugin = host.main();
  record_.hp_PluginPath = Host::kPluginPath;
  if (PluginInterface* main = host.main()) {
    record_.hp_PluginData = main->AllocPluginData(main, &host.app());
  }
  AddHeadings();
  host.host().AddProject(&host.app(), this);
}

Project::~Project() {
  PluginInterface* main = host_.main();
  HostApp* app = &host_.app();
  host_.host().RemoveProject(app, &record_);
  // The lock on the project directory goes with the project; a thread
  // that still has the directory current keeps it (by path, not by lock).
  if (record_.hp_DirLock) host_.dos().UnLock(record_.hp_DirLock);
  record_.hp_DirLock = nullptr;
  if (host_.app().ha_CurrentProject == &record_) host_.app().ha_CurrentProject = nullptr;
  if (!main) return;
  for (BuildTarget* target : record_.hp_Targets) main->FreeTarget(main, target);
  record_.hp_Targets.clear();
  for (auto& file : files_) {
    host_.host().FreeFunctionList(app, &record_, &file->hf_Functions);
    host_.host().FreeFunctionList(app, &record_, &file->hf_Bookmarks);
    main->FreePluginFileData(main, app, &record_, file.get());
  }
  main->FreePluginData(main, app, record_.hp_PluginData);
  record_.hp_PluginData = nullptr;
}

void Project::AddHeadings() {
  for (int i = 0; i < 4; ++i) {
    ListNode node;
    node.ln_Columns = {categories_.titles[i]};
    node.ln_Generation = 1;
    node.ln_Flags = LNF_HASCHILDREN | LNF_SHOWCHILDREN;
    headings_[i] = record_.hp_Files.insert(record_.hp_Files.end(), std::move(node));
  }
  record_.hp_SourceNode = &*headings_[1];
  record_.hp_ObjectNode = &*headings_[2];
  record_.hp_OtherNode = &*headings_[3];
}

int32_t Project::CategoryOf(const std::string& path) const {
  std::string name =
      path.substr(path.find_last_of(":/") == std::string::npos ? 0 : path.find_last_of(":/") + 1);
  for (int i = 0; i < 3; ++i) {
    if (dos::MatchWildcard(categories_.patterns[i], name, false)) return i + 1;
  }
  return HFT_OTHER;
}

std::string Project::PathKey(const std::string& path) {
  std::string key = path;
  for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return key;
}

HostFile* Project::FindFile(const std::string& path) {
  auto found = byPath_.find(PathKey(path));
  return found == byPath_.end() ? nullptr : found->second;
}

HostFile* Project::AddFile(const std::string& path, uint32_t flags) {
  std::string key = PathKey(path);
  if (auto found = byPath_.find(key); found != byPath_.end()) return found->second;
  auto file = std::make_unique<HostFile>();
  file->hf_Path = path;
  file->hf_MatchPath = path;
  file->hf_Type = CategoryOf(path);
  file->hf_Flags = flags;
  file->hf_TabSize = record_.hp_TabWidth;

  // After the last node of its category: before the next heading.
  const int32_t type = file->hf_Type >= HFT_HEADER && file->hf_Type < HFT_OTHER ? file->hf_Type : 4;
  auto at = type < 4 ? headings_[type] : record_.hp_Files.end();
  ListNode node;
  node.ln_Columns = {path.substr(path.find_last_of(":/") + 1)};
  node.ln_Generation = 2;
  node.ln_UserData = reinterpret_cast<uintptr_t>(file.get());
  file->hf_TreeNode = &*record_.hp_Files.insert(at, std::move(node));
  byPath_.emplace(std::move(key), file.get());
  files_.push_back(std::move(file));
  return files_.back().get();
}

void Project::RemoveFile(HostFile* file) {
  auto owned = std::find_if(files_.begin(), files_.end(),
                            [file](const auto& entry) { return entry.get() == file; });
  if (owned == files_.end()) return;
  record_.hp_Files.remove_if([file](const ListNode& node) {
    return node.ln_UserData == reinterpret_cast<uintptr_t>(file);
  });
  if (record_.hp_CurrentFile == file) record_.hp_CurrentFile = nullptr;
  if (PluginInterface* main = host_.main()) {
    HostApp* app = &host_.app();
    host_.host().FreeFunctionList(app, &record_, &file->hf_Functions);
    host_.host().FreeFunctionList(app, &record_, &file->hf_Bookmarks);
    main->FreePluginFileData(main, app, &record_, file);
  }
  files_.erase(owned);
}

std::list<HostFile*> Project::Files() {
  std::list<HostFile*> files;
  for (const ListNode& node : record_.hp_Files) {
    if (node.ln_UserData) files.push_back(reinterpret_cast<HostFile*>(node.ln_UserData));
  }
  return files;
}

}  // namespace corvane
