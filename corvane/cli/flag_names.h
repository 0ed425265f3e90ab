// Flag words by name, for people and scripts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace corvane::cli {

struct FlagName {
  uint64_t bit;
  const char* name;
};

const std::vector<FlagName>& ProjectFlagNames();  // PRJF_*
const std::vector<FlagName>& PluginFlagNames();   // PDF_*
const std::vector<FlagName>& FileFlagNames();     // HFF_*
const std::vector<FlagName>& TargetFlagNames();   // BTF_*

// "PRJF_AUTOMAKE PRJF_LOG", unnamed bits as hexadecimal.
std::string FlagText(const std::vector<FlagName>& names, uint64_t flags);
std::vector<std::string> FlagList(const std::vector<FlagName>& names, uint64_t flags);
// The bit of a name in any of the tables; 0 when unknown.
uint64_t FlagBit(const std::vector<FlagName>& names, const std::string& name);

}  // namespace corvane::cli
