#include "import/ImportProject.h"

#include "frame/attr_tags.h"
#include "frame/globals.h"
#include "frame/identity.h"
#include "frame/library.h"
#include "import/ImportTexts.h"
#include "import/StormProject.h"
#include "main/dictionary/Dictionary.h"
#include "main/dictionary/LoadDictionary.h"

namespace vendral {

namespace {

constexpr size_t kPathSize = 2048;
constexpr size_t kNameSize = 256;

// The StormC file's directory becomes the project's and the current one
// at the first entry; what was there before is kept to undo or free.
struct ProjectDirectory {
  bool asked = false;
  bool switched = false;
  DosLock* previous = nullptr;  // the current directory before the switch
  DosLock* replaced = nullptr;  // the project's own lock before
};

void EnterProjectDirectory(LibraryBase* base, HostApp* app, HostProject* project, const char* path,
                           ProjectDirectory& dir) {
  dir.asked = true;
  std::string drawer, name;
  if (!base->lb_IHost->SplitPath(app, path, drawer, kPathSize, name, kNameSize)) return;
  project->hp_Directory = drawer;
  dir.replaced = project->hp_DirLock;
  project->hp_DirLock = IDOS->Lock(drawer, SHARED_LOCK);
  if (!project->hp_DirLock) return;
  dir.previous = IDOS->CurrentDir(project->hp_DirLock);
  dir.switched = true;
}

// Nothing was added: the user is told and the old directory is current again.
void AbandonImport(LibraryBase* base, HostApp* app, const ProjectDirectory& dir) {
  HostServices* host = base->lb_IHost;
  host->ShowRequester(app, GetString(base, msg::kRequestTitle),
                      GetString(base, msg::kNoSuitableFiles), GetString(base, msg::kOkButton),
                      host->MainWindow(app), REQ_INFO);
  if (dir.switched) IDOS->CurrentDir(dir.previous);
  // The lock given back as current stays; any other old lock is freed.
  if (dir.replaced && dir.replaced != dir.previous) IDOS->UnLock(dir.replaced);
}

void NameProject(LibraryBase* base, HostProject* project, const std::string& path) {
  project->hp_Name = StormProjectName(std::string_view(path).substr(IDOS->FilePart(path)));
  project->hp_FileName = project->hp_Name + ".qpx";
  project->hp_Title = std::string(GetString(base, msg::kProjectLabel)) + "  " + project->hp_Name;
  project->hp_PluginPath = kPluginPath;
}

void RelabelTab(HostServices* host, HostApp* app, HostProject* project) {
  if (!project->hp_Tab) return;
  host->DetachProjectTabs(app);
  project->hp_Tab->ln_Columns = {project->hp_Name, project->hp_Name};
  host->AttachProjectTabs(app, project->hp_Tab);
}

// A project of this kind needs the SDK dictionary: loaded when there is one,
// else the user is asked whether to build it.
void MakeDictionaryAvailable(PluginInterface* self, LibraryBase* base, HostApp* app,
                             HostProject* project) {
  HostServices* host = base->lb_IHost;
  if (host->IsDictionaryLoaded(app, project->hp_Plugin)) return;
  switch (host->LoadProjectDictionary(app, project, kDictionaryFileName)) {
    case LOAD_OLD:
      self->ConfirmBuildDictionary(self, app, project, GetHostString(base, msg::kOldDictionary), 1);
      break;
    case LOAD_MISSING:
      self->ConfirmBuildDictionary(self, app, project, GetHostString(base, msg::kNoDictionary), 0);
      break;
    default:
      break;
  }
}

}  // namespace

uint32_t ImportProject(PluginInterface* self, HostApp* app, HostProject* project, const char* path,
                       uintptr_t entryKind) {
  if (entryKind != kImportEntryUser || !project || !path) return 0;
  LibraryBase* base = BaseOf(self);
  HostServices* host = base->lb_IHost;
  DosFile* file = IDOS->Open(path, MODE_OLDFILE);
  if (!file) return 0;

  char buffer[kStormLineSize];
  const LineReader next = [&](std::string& line) {
    if (!IDOS->FGets(file, buffer, sizeof buffer)) return false;
    line.assign(buffer);
    return true;
  };
  const NumberReader number = [](const char* text, int32_t* value) {
    return IDOS->StrToLong(text, value);
  };
  ProjectDirectory dir;
  bool added = false;
  const bool storm = ReadStormProject(next, number, [&](const StormEntry& entry) {
    if (!dir.asked) EnterProjectDirectory(base, app, project, path, dir);
    if (!IsImportedKind(entry.se_Kind)) return;
    if (host->AddFileToProject(app, project, nullptr, entry.se_Name.c_str(), 2, 0, 0, 0, 1)) {
      added = true;
    }
  });
  if (!storm) {
    IDOS->Close(file);
    return 0;
  }
  if (!added) AbandonImport(base, app, dir);
  IDOS->Close(file);
  if (!added) return 0;
  if (dir.replaced) IDOS->UnLock(dir.replaced);

  NameProject(base, project, path);
  app->ha_QuickLink.ql_HintHook = HintHook{self->QuickLinkHint, project->hp_Plugin};
  RelabelTab(host, app, project);
  MakeDictionaryAvailable(self, base, app, project);
  return 1;
}

}  // namespace vendral
