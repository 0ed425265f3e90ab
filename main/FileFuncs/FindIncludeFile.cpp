#include "main/FileFuncs/FindIncludeFile.h"

#include <vector>

#include "frame/globals.h"
#include "frame/library.h"
#include "output/path_conversion.h"

namespace vendral {

namespace {

constexpr size_t kPathSize = 2048;
constexpr const char* kSdkIncludeDirs[] = {"SDK:Include/include_h", "SDK:newlib/include"};

// The file's full path as the file system names it; empty when it is not there.
std::string Existing(HostServices* host, const std::string& dir, const std::string& name) {
  if (dir.empty()) return "";
  std::string path = dir;
  if (!IDOS->AddPart(path, name, kPathSize) || !host->FileExists(path.c_str())) return "";
  if (DosLock* lock = IDOS->Lock(path, SHARED_LOCK)) {
    std::string full;
    if (IDOS->NameFromLock(lock, full)) path = full;
    IDOS->UnLock(lock);
  }
  return path;
}

std::string DirectoryOf(const std::string& path) {
  return path.substr(0, IDOS->PathPart(path));
}

}  // namespace

std::string FindIncludeFile(PluginInterface* self, HostApp* /*app*/, HostProject* project,
                            const std::string& name) {
  if (!self || name.empty() || name.find('\\') != std::string::npos) return "";
  HostServices* host = BaseOf(self)->lb_IHost;
  bool local = true;
  bool system = true;
  std::string bare = name;
  if (bare.front() == '"' || bare.front() == '<') {
    const char close = bare.front() == '"' ? '"' : '>';
    local = close == '"';
    system = !local;
    bare.erase(0, 1);
    if (!bare.empty() && bare.back() == close) bare.pop_back();
  }
  char converted[kPathSize];
  bare = ToAmigaPath(self, bare.c_str(), converted, sizeof converted);
  if (bare.empty()) return "";

  if (local && project) {
    std::vector<std::string> dirs;
    if (project->hp_CurrentFile) dirs.push_back(DirectoryOf(project->hp_CurrentFile->hf_Path));
    dirs.push_back(project->hp_Directory);
    for (const std::string& dir : dirs) {
      std::string found = Existing(host, dir, bare);
      if (!found.empty()) return found;
    }
  }
  if (!system) return "";
  if (project) {
    for (const ListNode& include : project->hp_IncludePaths) {
      std::string found = Existing(host, include.Text(), bare);
      if (!found.empty()) return found;
    }
  }
  for (const char* dir : kSdkIncludeDirs) {
    std::string found = Existing(host, dir, bare);
    if (!found.empty()) return found;
  }
  return "";
}

}  // namespace vendral
