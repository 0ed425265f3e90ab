#include "main/dictionary/Dictionary.h"

#include "frame/globals.h"
#include "frame/slot_groups.h"
#include "main/dictionary/LexNode.h"

namespace vendral {

LexDictionary* GetDictionary(PluginInterface* self) {
  return self ? BaseOf(self)->lb_Dictionary : nullptr;
}

void DeleteDictionary(LibraryBase* base, LexDictionary* dictionary) {
  if (!dictionary) return;
  for (std::unique_ptr<LexBucket>& bucket : dictionary->ld_Buckets) {
    if (!bucket) continue;
    for (LexNode* entry : *bucket) DeleteLexNode(entry);
    bucket.reset();
  }
  if (base && base->lb_Dictionary == dictionary) base->lb_Dictionary = nullptr;
  delete dictionary;
}

void ReleaseDictionary(LibraryBase* base, LexDictionary* dictionary) {
  if (!dictionary && base) dictionary = base->lb_Dictionary;
  if (!dictionary) return;
  if (dictionary->ld_UseCount < 2) {
    DeleteDictionary(base, dictionary);
  } else {
    --dictionary->ld_UseCount;
  }
}

void FreeDictionary(PluginInterface* self, HostApp* /*app*/, HostProject* /*project*/,
                    LexDictionary* dictionary) {
  if (!self) return;
  ReleaseDictionary(BaseOf(self), dictionary);
}

void ReleaseCurrentDictionary(LibraryBase* base) {
  if (base) DeleteDictionary(base, base->lb_Dictionary);
}

std::string DictionaryDirectory(HostApp* app) {
  if (!app) return "";
  std::string path = app->ha_ConfigDir;
  if (!IDOS->AddPart(path, "Dictionaries", kDictionaryPathSize)) return "";
  return path;
}

std::string DictionaryFilePath(HostApp* app, const std::string& name) {
  std::string path = DictionaryDirectory(app);
  if (path.empty() || !IDOS->AddPart(path, name, kDictionaryPathSize)) return "";
  return path;
}

bool DirectoryExists(const std::string& path) {
  // Links are followed a few steps, as a lock would.
  constexpr int kLinkSteps = 8;
  std::string name = path;
  for (int step = 0; step < kLinkSteps && !name.empty(); ++step) {
    ExamineData data;
    if (!IDOS->ExamineObject(name, data)) return false;
    if (!data.IsLink()) return data.IsDir();
    name = data.ed_Link;
  }
  return false;
}

}  // namespace vendral
