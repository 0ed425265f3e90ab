// The host's side of the attribute contract: every tag, its name and what
// its cell holds.
#pragma once

#include <cstdint>
#include <vector>

namespace corvane::cli {

enum class AttrKind { kText, kNumber, kWords, kImport };

struct AttrInfo {
  uint32_t tag;
  const char* name;
  AttrKind kind;
};

const std::vector<AttrInfo>& PluginAttrTable();

}  // namespace corvane::cli
