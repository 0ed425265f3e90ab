// Documents the plug-in loads on its own, outside the editor.
#include <algorithm>
#include <cstdint>
#include <memory>

#include "corvane/host/documents.h"
#include "corvane/host/host_library.h"
#include "frame/plugin_interface.h"

namespace corvane {

// With a project the document is one of its open documents, empty when the
// file is not there yet (a header about to be written); without one it is
// the plug-in's own reading of an existing file. Either way it is kept with
// the host's other documents until FreeDocument.
HostFile* HostLibrary::LoadDocument(HostApp* /*app*/, HostProject* project, const char* path) {
  if (!path || !*path) return nullptr;
  HostFile* document = nullptr;
  try {
    auto loaded = std::make_unique<HostFile>();
    std::string error;
    if (!LoadDocumentFile(path, *loaded, error)) {
      if (!project || FileExists(path)) return nullptr;
      loaded->hf_Text.clear();
      loaded->hf_Path = path;
      loaded->hf_MatchPath = path;
    }
    loaded->hf_Owner = project && project->hp_Plugin ? project->hp_Plugin : plugin_;
    document = loaded.get();
    if (project) {
      document->hf_TabSize = project->hp_TabWidth;
      project->hp_OpenFiles.push_back(document);
      NoteDocument(std::string("load ") + path);
    }
    documents_.push_back(std::move(loaded));
  } catch (...) {
    return nullptr;
  }
  return document;
}

int32_t HostLibrary::DocumentLength(HostApp* /*app*/, HostFile* document) {
  if (!document) return 0;
  return static_cast<int32_t>(std::min<size_t>(document->hf_Text.size(), INT32_MAX));
}

}  // namespace corvane
