/*
 * Resolves a word to a dictionary entry by trying the project's loaded documents, then the current
 * dictionary, then the include files, and stopping at the first hit. Hits in a document or an
 * include file are copied into a new entry marked lx_Temporary, while a dictionary hit is the
 * stored entry itself, so that mark tells a caller whether to free the result. A project hit on a
 * define or enumeration also moves that document's cursor. The interface lookup at the end uses
 * the dictionary alone.
 */
#include "main/dictionary/FindDefinition.h"

#include "frame/globals.h"
#include "main/FileFuncs/FindIncludeFile.h"
#include "main/GetFunctions/Function.h"
#include "main/PluginData/PluginData.h"
#include "main/dictionary/LexNode.h"

namespace vendral {

namespace {

// Compares whole names with case, and the first record in list order wins when a name occurs
// twice.
const Function* Named(const FunctionList& list, const std::string& word) {
  for (const Function* record : list) {
    if (record->func_Name == word) return record;
  }
  return nullptr;
}

// Gives none when memory runs out, also while the strings are copied; the half-filled entry is
// deleted first so that nothing leaks.
LexNode* Temporary(const std::string& word, uint32_t type, const std::string& file, int32_t line) {
  LexNode* entry = NewLexNode();
  if (!entry) return nullptr;
  try {
    entry->lx_Target = word;
    entry->lx_File = file;
  } catch (...) {
    DeleteLexNode(entry);
    return nullptr;
  }
  entry->lx_Type = type;
  entry->lx_Line = line;
  entry->lx_Temporary = 1;
  return entry;
}

// Step 1: the project's loaded headers and sources.
LexNode* FromProject(HostProject* project, const std::string& word) {
  for (const ListNode& node : project->hp_Files) {
    if (node.ln_Generation < 2) continue;
    auto* file = reinterpret_cast<HostFile*>(node.ln_UserData);
    if (!file || !file->hf_FileData || file->hf_Text.empty()) continue;
    if (file->hf_Type != HFT_HEADER && file->hf_Type != HFT_SOURCE) continue;
    const PluginFileData* data = file->hf_FileData;
    // The order holds within one file only: a define in an earlier document wins over a structure
    // in a later one.
    if (const Function* found = Named(data->pfd_Structures, word)) {
      return Temporary(word, LXT_USERSTRUCTURE, file->hf_MatchPath,
                       static_cast<int32_t>(found->func_StartLine));
    }
    for (const FunctionList* list : {&data->pfd_Defines, &data->pfd_Enumerations}) {
      const Function* found = Named(*list, word);
      if (!found) continue;
      const uint32_t type = list == &data->pfd_Defines ? LXT_USERDEFINE : LXT_USERENUM;
      LexNode* entry = Temporary(word, type, file->hf_MatchPath,
                                 static_cast<int32_t>(found->func_StartLine) - 1);
      file->hf_CursorLine = static_cast<int32_t>(found->func_StartLine);
      file->hf_CursorColumn = 0;
      return entry;
    }
  }
  return nullptr;
}

// Step 2: the current dictionary's own entry.
LexNode* FromDictionary(LibraryBase* base, const std::string& word) {
  const LexBucket* bucket = BucketOf(base->lb_IHost, base->lb_Dictionary, word);
  LexNode* found = nullptr;
  if (bucket) {
    bucket->ForEachNamed(word, [&found](LexNode* entry) {
      // Other kinds under the same name are passed over, so a define does not hide a structure
      // that follows it in the bucket.
      const bool wanted = entry->lx_Type == LXT_INTERFACE || entry->lx_Type == LXT_STRUCTURE ||
                          entry->lx_Type == LXT_FUNCTION;
      if (wanted) found = entry;
      return wanted;
    });
  }
  return found;
}

}  // namespace

LexNode* FindDefinition(PluginInterface* self, HostApp* app, HostProject* project,
                        const char* word) {
  if (!self || !word || !*word) return nullptr;
  LibraryBase* base = BaseOf(self);
  const std::string name = word;
  if (project) {
    if (LexNode* entry = FromProject(project, name)) return entry;
  }
  if (LexNode* entry = FromDictionary(base, name)) return entry;
  const std::string path = FindIncludeFile(self, app, project, name);
  if (path.empty()) return nullptr;
  // FilePart gives the offset of the last path part, so a path ending in "dos/dos.h" gets the
  // target "dos.h" while lx_File keeps the whole path.
  return Temporary(path.substr(IDOS->FilePart(path)), LXT_INCLUDEFILE, path, 0);
}

LexNode* FindInterfaceGlobal(LibraryBase* base, const std::string& name) {
  if (!base) return nullptr;
  const LexBucket* bucket = BucketOf(base->lb_IHost, base->lb_Dictionary, name);
  LexNode* found = nullptr;
  if (bucket) {
    bucket->ForEachNamed(name, [&found](LexNode* entry) {
      if (entry->lx_Type == LXT_INTERFACE) found = entry;
      return found != nullptr;
    });
  }
  return found;
}

}  // namespace vendral
