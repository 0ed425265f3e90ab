#include "corvane/host/host_library.h"

#include <strings.h>

#include "corvane/host/lexfile.h"
#include "corvane/paths/host_path.h"

namespace corvane {

namespace {

constexpr size_t kPathSize = 2048;

}  // namespace

HostLibrary::HostLibrary(DosServices* dos, XmlServices* xml, std::vector<std::string> searchDirs)
    : dos_(dos), xml_(xml), searchDirs_(std::move(searchDirs)) {}

HostProject* HostLibrary::GetActiveProject(HostApp* app) {
  return app ? app->ha_CurrentProject : nullptr;
}

int32_t HostLibrary::CanCreateMakefile(HostApp* /*app*/, HostProject* project, int32_t /*mode*/,
                                       int32_t /*flags*/) {
  if (!project || project->hp_BuildProcess || project->hp_Directory.empty()) return 0;
  ExamineData data;
  if (!dos_->ExamineObject(project->hp_Directory, data) || !data.IsDir()) return 0;
  return (data.ed_Protection & FIBF_WRITE) ? 0 : 1;
}

int32_t HostLibrary::CollectFiles(HostApp* app, NodeList* list, int32_t category, int32_t mustExist,
                                  int32_t /*flags*/, int32_t /*reserved*/) {
  HostProject* project = GetActiveProject(app);
  if (!project || !list) return 0;
  int32_t added = 0;
  for (const ListNode& node : project->hp_Files) {
    auto* file = reinterpret_cast<HostFile*>(node.ln_UserData);
    if (!file || file->hf_Type != category) continue;
    if (mustExist && !FileExists(file->hf_Path.c_str())) continue;
    ListNode entry;
    entry.ln_Columns = {file->hf_Path};
    entry.ln_UserData = reinterpret_cast<uintptr_t>(file);
    list->push_back(std::move(entry));
    ++added;
  }
  return added;
}

int32_t HostLibrary::ShowRequester(HostApp* /*app*/, const char* title, const char* body,
                                   const char* buttons, Window* /*window*/, int32_t kind) {
  return requesters_.Ask(title ? title : "", body ? body : "", buttons ? buttons : "", kind);
}

Window* HostLibrary::MainWindow(HostApp* /*app*/) {
  return &mainWindow_;
}

Image* HostLibrary::Load(const char* name, bool button) {
  if (!name || !*name) return nullptr;
  for (const char* suffix : {"", ".png"}) {
    std::string hostPath = dos::ToHostPath(std::string(name) + suffix);
    ExamineData data;
    if (dos_->ExamineObject(std::string(name) + suffix, data) && data.IsFile()) {
      images_.push_back(Image{name, hostPath, button});
      return &images_.back();
    }
  }
  return nullptr;
}

Image* HostLibrary::LoadImage(HostApp* /*app*/, const char* name) {
  return Load(name, false);
}

Image* HostLibrary::LoadButtonImage(HostApp* /*app*/, const char* name) {
  return Load(name, true);
}

void HostLibrary::DisposeImage(Image* image) {
  images_.remove_if([image](const Image& held) { return &held == image; });
}

bool HostLibrary::FileExists(const char* path) {
  if (!path || !*path) return false;
  ExamineData data;
  return dos_->ExamineObject(path, data) && !data.IsDir();
}

bool HostLibrary::SamePath(const char* a, const char* b) {
  if (!a || !b) return false;
  if (strcasecmp(a, b) == 0) return true;
  // Normal paths on one volume that differ in more than case name different
  // files: the disk is asked only where the text cannot tell.
  if (IsNormalPath(a) && IsNormalPath(b)) {
    const std::string_view volumeA = PathVolume(a);
    const std::string_view volumeB = PathVolume(b);
    if (volumeA.size() == volumeB.size() &&
        strncasecmp(volumeA.data(), volumeB.data(), volumeA.size()) == 0) {
      return false;
    }
  }
  DosLock* first = dos_->Lock(a, SHARED_LOCK);
  DosLock* second = first ? dos_->Lock(b, SHARED_LOCK) : nullptr;
  bool same = second && dos_->SameLock(first, second);
  if (second) dos_->UnLock(second);
  if (first) dos_->UnLock(first);
  return same;
}

std::string HostLibrary::FindDataFile(const std::string& name) {
  if (name.find(':') != std::string::npos) return FileExists(name.c_str()) ? name : "";
  for (const std::string& dir : searchDirs_) {
    std::string path = dir;
    if (dos_->AddPart(path, name, kPathSize) && FileExists(path.c_str())) return path;
  }
  return "";
}

bool HostLibrary::LoadLexFile(ErrorHelpList* list, const char* name) {
  if (!list || !name) return false;
  std::string path = FindDataFile(name);
  return !path.empty() && LoadErrorHelp(xml_, path, list);
}

void HostLibrary::FreeLexFile(ErrorHelpList* list) {
  if (!list) return;
  list->clear();
  list->compiled.reset();
}

}  // namespace corvane
