#include "main/dictionary/StructureBackfill.h"

#include <algorithm>
#include <vector>

namespace vendral {

void BackfillInterfaces(HostServices* host, LexDictionary* dictionary, const std::string& tag,
                        const std::string& path, const std::string& includeName, int32_t line) {
  if (!host || !dictionary) return;
  const auto found = dictionary->ld_Interfaces.find(tag);
  if (found == dictionary->ld_Interfaces.end()) return;
  // Globals are indexed in the order they were added, which within a
  // bucket is the bucket's own order: the first seen per bucket is the
  // first there.
  std::vector<uint32_t> done;
  for (LexNode* global : found->second) {
    if (global->lx_Type != LXT_INTERFACE || global->lx_Result != tag) continue;
    const uint32_t bucket = host->HashName(global->lx_Target.c_str()) % kLexBucketCount;
    if (std::find(done.begin(), done.end(), bucket) != done.end()) continue;
    done.push_back(bucket);
    global->lx_File = path;
    global->lx_Extended = includeName;
    global->lx_Line = line;
  }
}

}  // namespace vendral
