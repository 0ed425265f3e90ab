// The host's operations on a project's file tree that the plug-in calls:
// adding a file it found (a project import).
#include "corvane/host/host_library.h"
#include "corvane/host/project.h"
#include "frame/plugin_interface.h"

namespace corvane {

namespace {

constexpr int32_t kFromCurrentDirectory = 2;

// The file's AmigaDOS path, spelt as on disk; empty with the reason when
// it is no file.
std::string ResolveFile(DosServices& dos, const std::string& name, std::string& why) {
  DosLock* lock = name.empty() ? nullptr : dos.Lock(name, SHARED_LOCK);
  if (!lock) {
    why = "no such file";
    return {};
  }
  ExamineData data;
  std::string path;
  if (!dos.Examine(lock, data) || !dos.NameFromLock(lock, path)) {
    why = "cannot be examined";
  } else if (!data.IsFile()) {
    why = data.IsDir() ? "a directory" : "not a file";
  }
  dos.UnLock(lock);
  return why.empty() ? path : std::string();
}

}  // namespace

void HostLibrary::AddProject(HostApp* app, Project* project) {
  AddProject(app, &project->record());
  projectObjects_[&project->record()] = project;
}

int32_t HostLibrary::AddFileToProject(HostApp* app, HostProject* project, ListNode* /*category*/,
                                      const char* name, int32_t mode, int32_t /*reserved1*/,
                                      int32_t /*reserved2*/, int32_t /*reserved3*/,
                                      int32_t markNew) {
  auto owner = projectObjects_.find(project);
  if (!app || !name || owner == projectObjects_.end()) return 0;
  FileOffered offer{name, {}, {}};
  if (mode != kFromCurrentDirectory) {
    offer.refused = "not named from the current directory";
  } else {
    offer.path = ResolveFile(*dos_, name, offer.refused);
  }
  if (offer.refused.empty() && owner->second->FindFile(offer.path)) {
    offer.refused = "already in the project";
  }
  if (offer.refused.empty() && checkNewFile) {
    if (auto why = checkNewFile(*project, offer.path)) offer.refused = *why;
  }
  const bool add = offer.refused.empty();
  if (add) {
    // The tree sorts every file by its name, whatever heading is asked for.
    HostFile* file = owner->second->AddFile(offer.path, markNew ? HFF_NEW : 0);
    if (PluginInterface* plugin = project->hp_Plugin) {
      plugin->GetPluginFileData(plugin, app, project, file);
    }
  }
  filesOffered_.push_back(std::move(offer));
  return add ? 1 : 0;
}

}  // namespace corvane
