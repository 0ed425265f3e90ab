#include "main/GetFunctions/ScanDocument.h"

#include <algorithm>
#include <cstring>

#include "main/GetFunctions/Function.h"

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
  size_t length = static_cast<size_t>(doc.end - doc.text);
  doc.memberBudget = 4 * length + (size_t{1} << 20);
}

const Function* ScanDocument::FindDefine(std::string_view text) {
  if (!data) return nullptr;
  const FunctionList& list = data->pfd_Defines;
  if (defineOrder_.size() < list.size()) {
    auto it = defineOrder_.empty() ? list.begin() : std::next(lastDefine_);
    for (; it != list.end(); ++it) {
      defines_.emplace((*it)->func_Name, defineOrder_.size());  // the first of a name stays
      defineOrder_.push_back(*it);
      lastDefine_ = it;
    }
  }
  size_t first = defineOrder_.size();
  for (auto it = defines_.lower_bound(text);
       it != defines_.end() && it->first.substr(0, text.size()) == text; ++it) {
    first = std::min(first, it->second);
  }
  return first < defineOrder_.size() ? defineOrder_[first] : nullptr;
}

bool TextStartsWithNoCase(const char* pos, std::string_view word) {
  for (size_t i = 0; i < word.size(); ++i) {
    if (LowerAscii(pos[i]) != LowerAscii(word[i])) return false;
  }
  return true;
}

}  // namespace vendral
