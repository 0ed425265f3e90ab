#include "output/output_text.h"

#include <cstring>

#include "frame/latin1_case.h"
#include "host/records.h"
#include "main/PluginData/PluginData.h"

namespace vendral {

bool Contains(const char* text, const char* part) {
  return text && part && std::strstr(text, part) != nullptr;
}

bool BeginsNoCase(const char* text, const char* prefix, size_t count) {
  if (!text || !prefix) return false;
  for (size_t i = 0; i < count && prefix[i]; ++i) {
    if (FoldLatin1(static_cast<unsigned char>(text[i])) !=
        FoldLatin1(static_cast<unsigned char>(prefix[i]))) {
      return false;  // also where text ends early
    }
  }
  return true;
}

bool EqualsNoCase(const char* a, const char* b) {
  if (!a || !b) return false;
  for (; *a && *b; ++a, ++b) {
    if (FoldLatin1(static_cast<unsigned char>(*a)) != FoldLatin1(static_cast<unsigned char>(*b))) {
      return false;
    }
  }
  return *a == *b;
}

std::optional<int32_t> CompilerKindOf(const HostProject* project) {
  if (!project || !project->hp_PluginData) return std::nullopt;
  return project->hp_PluginData->pd_CompilerType;
}

}  // namespace vendral
