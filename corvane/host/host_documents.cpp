// Documents the plug-in loads on its own, outside the editor.
#include <algorithm>
#include <cstdint>
#include <memory>

#include "corvane/host/documents.h"
#include "corvane/host/host_library.h"
#include "frame/plugin_interface.h"

namespace corvane {

HostFile* HostLibrary::LoadDocument(HostApp* /*app*/, HostProject* /*project*/, const char* path) {
  if (!path || !*path) return nullptr;
  // Kept with the host's other documents until FreeDocument.
  HostFile* document = nullptr;
  try {
    auto loaded = std::make_unique<HostFile>();
    std::string error;
    if (!LoadDocumentFile(path, *loaded, error)) return nullptr;
    loaded->hf_Owner = plugin_;
    document = loaded.get();
    documents_.push_front(std::move(loaded));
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
