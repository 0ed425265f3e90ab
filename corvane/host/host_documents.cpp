// Documents the plug-in loads on its own, outside the editor.
#include <algorithm>
#include <cstdint>
#include <new>

#include "corvane/host/documents.h"
#include "corvane/host/host_library.h"
#include "frame/plugin_interface.h"

namespace corvane {

HostFile* HostLibrary::LoadDocument(HostApp* /*app*/, HostProject* /*project*/, const char* path) {
  if (!path || !*path) return nullptr;
  auto* document = new (std::nothrow) HostFile;
  if (!document) return nullptr;
  std::string error;
  bool loaded = false;
  try {
    loaded = LoadDocumentFile(path, *document, error);
  } catch (...) {
    loaded = false;
  }
  if (!loaded) {
    delete document;
    return nullptr;
  }
  document->hf_Owner = plugin_;
  return document;
}

int32_t HostLibrary::DocumentLength(HostApp* /*app*/, HostFile* document) {
  if (!document) return 0;
  return static_cast<int32_t>(std::min<size_t>(document->hf_Text.size(), INT32_MAX));
}

void HostLibrary::FreeDocument(HostApp* app, HostFile* document) {
  if (!document) return;
  FreeFunctionList(app, nullptr, &document->hf_Functions);
  FreeFunctionList(app, nullptr, &document->hf_Bookmarks);
  if (document->hf_FileData && plugin_ && plugin_->FreePluginFileData) {
    plugin_->FreePluginFileData(plugin_, app, nullptr, document);
  }
  delete document;
}

}  // namespace corvane
