// What the editor's context-menu items do.
#include "frame/catalog.h"
#include "frame/globals.h"
#include "frame/library.h"
#include "main/GetBuildOptions/MakefileReader.h"
#include "main/GetBuildOptions/Variable.h"
#include "main/PluginData/defaults_file.h"
#include "tools/CodeTexts.h"
#include "tools/EditorMenu.h"
#include "tools/PrototypeHeader.h"
#include "tools/ToolTexts.h"

namespace vendral {

namespace {

constexpr size_t kBookmarkNameSize = 65;  // at most 64 characters
constexpr size_t kPathSize = 2048;

HostFile* CurrentFile(HostProject* project) {
  return project ? project->hp_CurrentFile : nullptr;
}

// The host gets a pointer to the constructs in settings, and the defaults file is written when its
// dialog answers true. The GUI stays locked through both steps and is unlocked on either outcome.
void EditConstructs(LibraryBase* base, HostApp* app, PluginData* settings) {
  HostServices* host = base->lb_IHost;
  host->LockGUI(app);
  if (settings && host->EditConstructs(app, &settings->pd_Constructs)) {
    WritePluginDefaults(base, app, settings, PluginDefaultsPath(app));
  }
  host->UnlockGUI(app);
}

// The target name with the variables of the project's Makefile expanded;
// as it stands when they cannot be.
std::string ExpandedTargetName(PluginInterface* self, HostApp* app, HostProject* project,
                               const std::string& name) {
  std::string makefile = project->hp_Directory;
  // When the joined path does not fit kPathSize, the name is returned unexpanded.
  if (!IDOS->AddPart(makefile, project->hp_MakefileName, kPathSize)) return name;
  VariableList variables;
  ReadMakefileVariables(self, app, project, makefile, &variables);
  // The result holds a string of its own, so the list can be freed before it is used.
  // FreeVariables runs whether the expansion worked or not.
  std::optional<std::string> expanded = ExpandVariables(self, app, &variables, name);
  FreeVariables(app, &variables);
  return expanded.value_or(name);
}

}  // namespace

void InsertIncludeGuards(LibraryBase* base, HostApp* app, HostProject* project) {
  HostFile* file = CurrentFile(project);
  if (!file) return;
  HostServices* host = base->lb_IHost;
  const std::string guard = IncludeGuardName(file->hf_Path.substr(IDOS->FilePart(file->hf_Path)));
  // Built from hf_Text before ReleaseText, while the old text is still there; the editor is
  // reloaded once the new text is in place.
  std::string text = WrapInIncludeGuards(guard, file->hf_Text);
  host->ReleaseText(app, file);
  file->hf_Text = std::move(text);
  host->ReloadEditor(app, project, file, 0);
}

void InsertBookmark(LibraryBase* base, HostApp* app, PluginData* settings) {
  HostServices* host = base->lb_IHost;
  std::string name;
  const int32_t answer = host->StringRequest(
      app, GetHostString(base, hostmsg::kRequestTitle), GetString(base, msg::kBookmarkBody),
      GetString(base, msg::kBookmarkButtons), host->MainWindow(app), name, kBookmarkNameSize);
  // Any other answer leaves the document unchanged, whatever was typed.
  if (answer != 1) return;
  const std::string marker = settings ? settings->pd_BookmarkId : std::string("////");
  host->EditorInsertText(app, (marker + name).c_str());
}

// Documents the first function in the file's list that starts past the cursor line. With no file,
// no such function or no target, the matching parts of the page stay empty.
void InsertAutodocPage(PluginInterface* self, HostApp* app, HostProject* project) {
  LibraryBase* base = BaseOf(self);
  HostServices* host = base->lb_IHost;
  HostFile* file = CurrentFile(project);
  const auto cursor = static_cast<uint32_t>(host->EditorCursorLine(app));

  const Function* function = nullptr;
  if (file) {
    for (const Function* record : file->hf_Functions) {
      if (record->func_StartLine > cursor) {
        function = record;
        break;
      }
    }
  }
  std::string target;
  if (project) {
    if (const char* first = self->GetFirstTargetName(self, project); first && *first) {
      target = first;
      // Expansion comes before the file part is cut out, because a variable may hold the path:
      // "$(OUT)" with OUT as "bin/tool" ends as "tool".
      if (target.find("$(") != std::string::npos)
        target = ExpandedTargetName(self, app, project, target);
      target = target.substr(IDOS->FilePart(target));
    }
  }
  const std::string text = AutodocTemplate(target, function ? function->func_Name : "",
                                           function ? function->func_Text : "");
  host->EditorInsertText(app, text.c_str());
}

void InsertVersionDate(LibraryBase* base, HostApp* app) {
  DateStamp now;
  IDOS->DateStampNow(now);
  base->lb_IHost->EditorInsertText(app, VersionDate(now.ds_Days).c_str());
}

void ShowStructure(LibraryBase* base, HostApp* app, HostProject* project, Function* structure) {
  if (!project || !structure || !structure->func_Document) return;
  HostServices* host = base->lb_IHost;
  host->LeaveCurrentDocument(app, project, project->hp_CurrentFile);
  // The start line is lowered by one for the host, so 12 becomes 11; a 0 stays 0 instead of
  // becoming -1.
  const int32_t line =
      structure->func_StartLine > 0 ? static_cast<int32_t>(structure->func_StartLine) - 1 : 0;
  HostFile* shown = host->ShowDocumentAtLine(app, project, structure->func_Document, line, 1);
  if (!shown) return;
  // The two calls below are given just the project, so the shown file has to be its current one by
  // then. When nothing could be shown, hp_CurrentFile is left alone.
  project->hp_CurrentFile = shown;
  host->ActivateCurrentFile(app, project);
  host->RefreshCurrentFile(app, project);
}

// Runs one menu item and returns 1 only when a construct was handed to the host for insertion; the
// other items return 0 whatever they did. userData is a Construct or a Function pointer, depending
// on number, and for those items a null one does nothing.
uint32_t DoEditorMenuItem(PluginInterface* self, HostApp* app, HostProject* project,
                          PluginData* settings, uint32_t number, uintptr_t userData) {
  LibraryBase* base = BaseOf(self);
  HostServices* host = base->lb_IHost;
  settings = SettingsOf(project, settings);
  std::string line;
  // The line is fetched before the switch, so when the host has none to give, no item runs, not
  // even those that do not use it.
  if (!host->EditorLineText(app, line)) return 0;
  const std::string indent = LeadingIndent(line);

  switch (number) {
    case EI_CONSTRUCT:
      if (!userData) return 0;
      host->InsertConstruct(app, reinterpret_cast<Construct*>(userData), indent.c_str());
      return 1;
    case EI_GUARDS:
      InsertIncludeGuards(base, app, project);
      break;
    case EI_BOOKMARK:
      InsertBookmark(base, app, settings);
      break;
    case EI_AUTODOC:
      InsertAutodocPage(self, app, project);
      break;
    case EI_DATE:
      InsertVersionDate(base, app);
      break;
    case EI_STRUCTURE:
      ShowStructure(base, app, project, reinterpret_cast<Function*>(userData));
      break;
    case EI_INCLUDE:
      JumpToIncludeFile(self, app, project, line);
      break;
    case EI_SVNUPDATE:
      HandToVcsPlugin(base, app, project, 1);
      break;
    case EI_SVNCOMMIT:
      HandToVcsPlugin(base, app, project, 2);
      break;
    case EI_PROTOTYPES:
      MakePrototypeHeader(self, app, project, nullptr);
      break;
    case EI_PREPROCESS:
      ViewPreprocessedSource(self, app, project, nullptr);
      break;
    case EI_CONSTRUCTS:
      EditConstructs(base, app, settings);
      break;
    default:
      break;
  }
  return 0;
}

}  // namespace vendral
