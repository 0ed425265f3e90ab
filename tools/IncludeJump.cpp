// From an #include line to the file it names.
#include <strings.h>

#include "frame/catalog.h"
#include "frame/library.h"
#include "main/FileFuncs/FindIncludeFile.h"
#include "tools/CodeTexts.h"
#include "tools/EditorMenu.h"
#include "tools/ToolTexts.h"

namespace vendral {

// Turns the line's name into a path, tells the user when that fails, then reuses or loads the
// document and makes it the project's current file. Also true when the include names the file that
// is already current; nothing is shown anew then.
bool JumpToIncludeFile(PluginInterface* self, HostApp* app, HostProject* project,
                       const std::string& line) {
  LibraryBase* base = BaseOf(self);
  HostServices* host = base->lb_IHost;
  const std::string path = FindIncludeFile(self, app, project, IncludeLineName(line));
  if (path.empty()) {
    host->ShowRequester(app, msg::kCorvaneTitle, GetString(base, msg::kIncludeNotFound),
                        GetString(base, msg::kOkButton), host->MainWindow(app), REQ_INFO);
    return false;
  }
  if (!project) return false;
  host->LeaveCurrentDocument(app, project, project->hp_CurrentFile);
  // The project's files are tried first, then the open documents. Loading is left for when both
  // give nothing, so an open document is not read a second time.
  HostFile* file = host->FindProjectFile(app, project, path.c_str());
  if (!file) file = host->FindOpenDocument(app, project, path.c_str());
  if (!file) {
    file = host->LoadDocument(app, project, path.c_str());
    if (!file) return false;
    file->hf_Flags |= HFF_SCANNABLE;
    file->hf_Displayed = 1;
    host->DocumentLength(app, file);
  }
  if (file != project->hp_CurrentFile) {
    HostFile* shown = host->ShowDocumentAtLine(app, project, file, 0, 1);
    if (!shown) return false;
    // The two calls below get only the project, so the current file is set before them.
    project->hp_CurrentFile = shown;
    host->ActivateCurrentFile(app, project);
    host->RefreshCurrentFile(app, project);
  }
  return true;
}

uint32_t OpenIncludeOfLine(PluginInterface* self, HostApp* app, HostProject* project,
                           void* /*unused*/, const char* line) {
  // Compared from the first character, ignoring case: "#INCLUDE <a.h>" passes, while a line with
  // blanks before the "#" gives 0.
  if (!line || strncasecmp(line, "#include", 8) != 0) return 0;
  // The jump reads the name after "#include ", as the menu item does.
  return JumpToIncludeFile(self, app, project, line) ? 1 : 0;
}

}  // namespace vendral
