#include "main/GetFunctions/ScanDocument.h"

#include <cstring>

namespace vendral {

namespace {

char LowerAscii(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + ('a' - 'A')) : c;
}

}  // namespace

const TextIndex& ScanDocument::Index() {
  if (!index_) index_ = std::make_unique<TextIndex>(text, static_cast<size_t>(end - text));
  return *index_;
}

void OpenScanDocument(ScanDocument& doc, PluginInterface* self, HostApp* app, HostProject* project,
                      HostFile* file) {
  doc.self = self;
  doc.base = BaseOf(self);
  doc.host = doc.base->lb_IHost;
  doc.app = app;
  doc.project = project;
  doc.file = file;
  doc.data = file ? file->hf_FileData : nullptr;
  doc.settings = file && file->hf_PluginData ? file->hf_PluginData
                                             : (project ? project->hp_PluginData : nullptr);
  doc.text = file ? file->hf_Text.c_str() : "";
  doc.end = doc.text + std::strlen(doc.text);
  doc.marker = doc.settings ? doc.settings->pd_BookmarkId : "";
}

bool TextStartsWithNoCase(const char* pos, std::string_view word) {
  for (size_t i = 0; i < word.size(); ++i) {
    if (LowerAscii(pos[i]) != LowerAscii(word[i])) return false;
  }
  return true;
}

}  // namespace vendral
