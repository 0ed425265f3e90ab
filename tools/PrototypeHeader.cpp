/*
 * Turns the scanned functions of a C source into a header document. MakePrototypeHeader derives
 * the header's path from the source's, lets ConfirmHeaderPath settle it with the user, gathers
 * names, date and prototypes in a PrototypeHeaderInput and puts the resulting text into a host
 * document. The prototypes come from hf_Functions, so that list has to be filled beforehand.
 */
#include "tools/PrototypeHeader.h"

#include <cstdio>

#include "frame/catalog.h"
#include "frame/globals.h"
#include "frame/library.h"
#include "main/GetFunctions/Function.h"
#include "tools/CodeTexts.h"
#include "tools/ToolTexts.h"

namespace vendral {

namespace {

constexpr size_t kPathSize = 2048;
constexpr size_t kFileNameSize = 512;
constexpr size_t kDateSize = 64;
constexpr const char* kPluginName = "Vendral.CCPlugin 6.25";
constexpr const char* kReleaseDate = "16.10.2017";

// Asks before an existing file is taken over; the path to use, or empty
// when the user cancelled the file requester.
std::string ConfirmHeaderPath(LibraryBase* base, HostApp* app, std::string path) {
  HostServices* host = base->lb_IHost;
  // Runs again for a newly chosen path, so a second existing file is asked about as well. A path
  // with no file behind it passes without a question.
  while (host->FileExists(path.c_str())) {
    const std::string body = FormatWithText(GetString(base, msg::kOverwriteQuestion), path);
    const int32_t answer = host->ShowRequester(
        app, GetHostString(base, hostmsg::kProtoRequestTitle), body.c_str(),
        GetHostString(base, hostmsg::kNoYesButtons), host->MainWindow(app), REQ_QUESTION);
    // Requester buttons count from 1 at the left, and the rightmost gives 0: in "_No|_Yes", No is
    // 1 and Yes is 0.
    if (answer == 0) break;  // "_Yes"
    std::string drawer;
    std::string file;
    host->SplitPath(app, path.c_str(), drawer, kPathSize, file, kFileNameSize);
    host->LockGUI(app);
    FileRequestResult* chosen = host->FileRequest(app ? app->ha_ScreenName.c_str() : "",
                                                  GetHostString(base, hostmsg::kSaveAsTitle), 0,
                                                  "#?.h", drawer.c_str(), file.c_str(), 0);
    // A result without a file name counts as cancelled but still has to be freed, and the GUI
    // unlocked, before leaving.
    if (!chosen || chosen->fr_File.empty()) {
      if (chosen) host->FreeFileRequest(chosen);
      host->UnlockGUI(app);
      return "";
    }
    path = chosen->fr_Drawer;
    const bool joined = IDOS->AddPart(path, chosen->fr_File, kPathSize);
    host->FreeFileRequest(chosen);
    host->UnlockGUI(app);
    if (!joined) return "";
  }
  return path;
}

}  // namespace

int32_t MakePrototypeHeader(PluginInterface* self, HostApp* app, HostProject* project,
                            HostFile* file) {
  LibraryBase* base = BaseOf(self);
  HostServices* host = base->lb_IHost;
  if (!file && project) file = project->hp_CurrentFile;
  if (!file) return 0;

  // The extension is looked for in the file name alone, so a dot in a drawer's name is not taken
  // for one. The offset found counts from there: 4 in "main.c" becomes 4 + 4 = 8 in "src/main.c".
  const size_t filePart = IDOS->FilePart(file->hf_Path);
  const int32_t dot = host->FindExtension(file->hf_Path.c_str() + filePart);
  if (dot < 0) return 0;
  std::string path = ConfirmHeaderPath(
      base, app, PrototypeHeaderPath(file->hf_Path, static_cast<int32_t>(filePart) + dot));
  if (path.empty()) return 0;

  PrototypeHeaderInput input;
  // Name and guard come from the settled path, as the user may have picked another file.
  input.headerName = path.substr(IDOS->FilePart(path));
  input.guard = PrototypeGuardName(input.headerName);
  input.pluginName = kPluginName;
  input.releaseDate = kReleaseDate;
  input.projectName = project ? project->hp_Name : "";
  char date[kDateSize] = "";
  host->FormatDate(date, sizeof date);
  input.date = date;
  input.tabSize = host->GetTabSize(project);
  input.includeNote = GetString(base, msg::kIncludeNote);
  input.staticNote = GetString(base, msg::kStaticNote);
  for (const Function* record : file->hf_Functions) {
    if (record->func_Kind == FK_FUNCTION) input.prototypes.push_back(record->func_Text);
  }

  HostFile* header = host->LoadDocument(app, project, path.c_str());
  if (!header) return 0;
  // Replaces whatever text the document was loaded with; hf_Changed marks it as differing from the
  // file.
  header->hf_Text = PrototypeHeaderText(input);
  header->hf_Type = HFT_HEADER;
  header->hf_Displayed = 1;
  header->hf_Flags |= HFF_SCANNABLE;
  header->hf_Changed = 1;
  host->DocumentHook(app, project, header, path.c_str(), path.c_str(), 2);
  host->RefreshEditor(app);
  return 1;
}

}  // namespace vendral
