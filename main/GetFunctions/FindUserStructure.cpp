#include "main/GetFunctions/FindUserStructure.h"

#include "frame/latin1_case.h"
#include "main/PluginData/PluginData.h"

namespace vendral {

namespace {

bool BeginsWith(const std::string& text, std::string_view prefix, bool exactCase) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    auto a = static_cast<unsigned char>(text[i]);
    auto b = static_cast<unsigned char>(prefix[i]);
    if (exactCase ? a != b : FoldLatin1(a) != FoldLatin1(b)) return false;
  }
  return true;
}

Function* Search(HostFile* file, std::string_view name, bool exactCase) {
  if (!file || !file->hf_FileData) return nullptr;
  for (Function* record : file->hf_FileData->pfd_Structures) {
    if (BeginsWith(record->func_Name, name, exactCase)) return record;
  }
  return nullptr;
}

}  // namespace

Function* FindUserStructure(HostProject* project, std::string_view name, bool exactCase) {
  if (!project || name.empty()) return nullptr;
  for (const ListNode& node : project->hp_Files) {
    if (node.ln_Generation <= 1) continue;
    auto* file = reinterpret_cast<HostFile*>(node.ln_UserData);
    if (!file || (file->hf_Type != HFT_HEADER && file->hf_Type != HFT_SOURCE)) continue;
    if (file->hf_Text.empty()) continue;
    if (Function* found = Search(file, name, exactCase)) return found;
  }
  HostFile* current = project->hp_CurrentFile;
  if (!current || (current->hf_Flags & HFF_NOSTRUCTSEARCH)) return nullptr;
  return Search(current, name, exactCase);
}

}  // namespace vendral
