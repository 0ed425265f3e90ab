// The preprocessor's listing of a source, shown as a document.
#include "frame/globals.h"
#include "frame/library.h"
#include "output/path_conversion.h"
#include "tools/CodeTexts.h"
#include "tools/EditorMenu.h"

namespace vendral {

namespace {
constexpr size_t kPathSize = 2048;
}  // namespace

HostFile* ViewPreprocessedSource(PluginInterface* self, HostApp* app, HostProject* project,
                                 HostFile* file) {
  HostServices* host = BaseOf(self)->lb_IHost;
  if (!file && project) file = project->hp_CurrentFile;
  HostProject* front = host->GetActiveProject(app);
  if (!file || !front) return nullptr;

  const std::string& path = file->hf_Path;
  const size_t filePart = IDOS->FilePart(path);
  const int32_t dot = host->FindExtension(path.c_str() + filePart);
  const std::string output =
      PreprocessedName(path, dot < 0 ? -1 : static_cast<int32_t>(filePart) + dot);
  if (output.empty() || front->hp_Compiler.empty()) return nullptr;

  // The compiler reads the source in its own (Unix) form, as the Makefile
  // names it; the listing is the shell's redirection, in AmigaDOS form.
  // Each is one quoted argument, so no file name can become a command.
  char unixPath[kPathSize];
  const char* source = ToUnixPath(self, path.c_str(), unixPath, sizeof unixPath);
  const std::string command =
      PreprocessCommand(front->hp_Compiler, source ? source : path.c_str(), output);
  host->LockGUI(app);
  host->RunCommandSync(command.c_str(), "GCC preprocess process", 0, 1, 0, 0);
  host->UnlockGUI(app);
  if (!host->FileExists(output.c_str())) return nullptr;

  HostFile* listing = host->LoadDocument(app, front, output.c_str());
  if (!listing) return nullptr;
  listing->hf_Type = HFT_SOURCE;
  listing->hf_Displayed = 1;
  host->DocumentHook(app, front, listing, output.c_str(), "dummy.c", 2);
  return listing;
}

}  // namespace vendral
