// The host's operations the project settings call: project names and
// directories, the build command, documents, the project tab bar, paths,
// synchronous commands, the dictionary file and the host's own editors.
#include <algorithm>
#include <memory>

#include "corvane/host/documents.h"
#include "corvane/host/host_library.h"
#include "frame/plugin_interface.h"

namespace corvane {

int32_t HostLibrary::CheckProjectName(HostApp* /*app*/, const char* text) {
  if (!text) return 0;
  std::string name = text;
  if (name.find_first_not_of(' ') == std::string::npos) return 0;
  for (unsigned char c : name) {
    // The name becomes the project file's name.
    if (c < 0x20 || c == ':' || c == '/' || c == 0x7f) return 0;
  }
  return 1;
}

void HostLibrary::SetProjectDirectory(HostApp* /*app*/, HostProject* /*project*/,
                                      const char* path) {
  std::string dir = path ? path : "";
  windowUI_.directorySwitches.push_back(dir);
  DosLock* lock = dos_->Lock(dir, SHARED_LOCK);
  if (!lock) return;
  DosLock* previous = dos_->CurrentDir(lock);
  // Only the locks this host made for a switch are its own to free.
  if (previous && previous == projectDirLock_) dos_->UnLock(previous);
  projectDirLock_ = lock;
}

int32_t HostLibrary::CheckBuildReady(HostApp* /*app*/, HostProject* project, int32_t /*mode*/,
                                     int32_t /*flags*/) {
  if (!project || project->hp_BuildProcess || project->hp_Builder.empty()) return 0;
  return project->hp_Targets.empty() ? 0 : 1;
}

HostFile* HostLibrary::NeighbourDocument(HostApp* /*app*/, HostProject* project,
                                         HostFile* document) {
  if (!project) return nullptr;
  for (HostFile* open : project->hp_OpenFiles) {
    if (open != document) return open;
  }
  for (ListNode& node : project->hp_Files) {
    auto* file = reinterpret_cast<HostFile*>(node.ln_UserData);
    if (file && file != document && file->hf_Displayed) return file;
  }
  return nullptr;
}

HostFile* HostLibrary::OpenBuildScript(HostApp* app, HostProject* project, int32_t activate,
                                       int32_t /*load*/) {
  {
    std::lock_guard lock(outputMutex_);
    buildUI_.scriptOpened = true;
  }
  if (!project || project->hp_MakefileName.empty()) return nullptr;
  if (project->hp_ScriptFile) return project->hp_ScriptFile;
  std::string path = project->hp_Directory;
  dos_->AddPart(path, project->hp_MakefileName, 2048);
  auto document = std::make_unique<HostFile>();
  std::string error;
  if (!LoadDocumentFile(path, *document, error)) return nullptr;
  document->hf_Displayed = activate != 0;
  document->hf_Owner = project->hp_Plugin;
  HostFile* opened = document.get();
  documents_.push_back(std::move(document));
  project->hp_OpenFiles.push_back(opened);
  project->hp_ScriptFile = opened;
  if (activate) project->hp_CurrentFile = opened;
  (void)app;
  return opened;
}

void HostLibrary::FreeDocument(HostApp* app, HostFile* document) {
  if (!document) return;
  HostProject* owner = nullptr;
  for (HostProject* project : projects_) {
    if (std::find(project->hp_OpenFiles.begin(), project->hp_OpenFiles.end(), document) !=
        project->hp_OpenFiles.end()) {
      owner = project;
    }
  }
  if (owner) {
    owner->hp_OpenFiles.remove(document);
    if (owner->hp_ScriptFile == document) owner->hp_ScriptFile = nullptr;
    if (owner->hp_CurrentFile == document) owner->hp_CurrentFile = nullptr;
  }
  // A document LoadDocument made belongs to no project; the plug-in that
  // read it may have hung a Quick-Link list and file data on it.
  PluginInterface* plugin = owner ? owner->hp_Plugin : document->hf_Owner;
  FreeFunctionList(app, owner, &document->hf_Functions);
  FreeFunctionList(app, owner, &document->hf_Bookmarks);
  if (plugin && plugin->FreePluginFileData && (owner || document->hf_FileData)) {
    plugin->FreePluginFileData(plugin, app, owner, document);
  }
  documents_.remove_if(
      [&](const std::unique_ptr<HostFile>& kept) { return kept.get() == document; });
}

void HostLibrary::AddProject(HostApp* app, HostProject* project) {
  projects_.push_back(project);
  ListNode tab;
  tab.ln_Columns = {project->hp_Name, project->hp_Name};
  tab.ln_UserData = reinterpret_cast<uintptr_t>(project);
  app->ha_ProjectTabs.pt_Tabs.push_back(std::move(tab));
  project->hp_Tab = &app->ha_ProjectTabs.pt_Tabs.back();
  app->ha_ProjectTabs.pt_Current = project->hp_Tab;
}

void HostLibrary::RemoveProject(HostApp* app, HostProject* project) {
  while (!project->hp_OpenFiles.empty()) FreeDocument(app, project->hp_OpenFiles.front());
  projects_.remove(project);
  projectObjects_.erase(project);
  ProjectTabs& tabs = app->ha_ProjectTabs;
  if (tabs.pt_Current == project->hp_Tab) tabs.pt_Current = nullptr;
  tabs.pt_Tabs.remove_if([&](const ListNode& node) { return &node == project->hp_Tab; });
  project->hp_Tab = nullptr;
}

void HostLibrary::DetachProjectTabs(HostApp* app) {
  app->ha_ProjectTabs.pt_Attached = 0;
}

void HostLibrary::AttachProjectTabs(HostApp* app, ListNode* current) {
  app->ha_ProjectTabs.pt_Attached = 1;
  if (current) app->ha_ProjectTabs.pt_Current = current;
}

int32_t HostLibrary::SplitPath(HostApp* /*app*/, const char* path, std::string& drawer,
                               size_t drawerSize, std::string& file, size_t fileSize) {
  if (!path || !*path) return 0;
  std::string text = path;
  size_t split = dos_->FilePart(text);
  size_t end = dos_->PathPart(text);
  drawer = text.substr(0, end);
  file = text.substr(split);
  if (drawerSize > 0 && drawer.size() > drawerSize - 1) drawer.resize(drawerSize - 1);
  if (fileSize > 0 && file.size() > fileSize - 1) file.resize(fileSize - 1);
  return 1;
}

int32_t HostLibrary::RunCommandSync(const char* command, const char* processName,
                                    int32_t /*reserved*/, int32_t mode, int32_t /*input*/,
                                    int32_t /*output*/) {
  if (!command) return -1;
  windowUI_.commands.push_back(command);
  RunOptions options;
  if (processName) options.ro_Name = processName;
  if (mode == 1) return dos_->SystemCommand(command, options);
  DosProcess* process = dos_->SystemCommandAsync(command, options);
  return process ? 0 : -1;
}

HostLibrary::~HostLibrary() {
  if (!projectDirLock_) return;
  // A switch still in force is undone first: no thread may keep a freed lock.
  DosLock* current = dos_->CurrentDir(nullptr);
  if (current != projectDirLock_) dos_->CurrentDir(current);
  dos_->UnLock(projectDirLock_);
}

}  // namespace corvane
