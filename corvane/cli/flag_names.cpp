#include "corvane/cli/flag_names.h"

#include <cstdio>

#include "host/records.h"
#include "main/PluginData/PluginData.h"
#include "targets/BuildTarget.h"

namespace corvane::cli {

#define FLAG(name) \
  { name, #name }

const std::vector<FlagName>& ProjectFlagNames() {
  static const std::vector<FlagName> names = {
      FLAG(PRJF_AUTOMAKE),    FLAG(PRJF_BUILDALL),      FLAG(PRJF_MAKESTALE),
      FLAG(PRJF_CLEAN),       FLAG(PRJF_OPTIONS),       FLAG(PRJF_LOG),
      FLAG(PRJF_FULLPENDING), FLAG(PRJF_KEEPSCRIPT),    FLAG(PRJF_LOADING),
      FLAG(PRJF_REPOSITORY),  FLAG(PRJF_HELPASYOUTYPE), FLAG(PRJF_CASESENSITIVE),
      FLAG(PRJF_PROTOTYPES),  FLAG(PRJF_INTERFACE),     FLAG(PRJF_HELPUPDATED),
      FLAG(PRJF_REPOUPDATE),  FLAG(PRJF_REPOCOMMIT),    FLAG(PRJF_DEBUGSYMS),
  };
  return names;
}

const std::vector<FlagName>& PluginFlagNames() {
  static const std::vector<FlagName> names = {
      FLAG(PDF_FOLDFUNCTIONS), FLAG(PDF_FOLDBOOKMARKS), FLAG(PDF_FOLDSTRUCTS),
      FLAG(PDF_FOLDSWITCH),    FLAG(PDF_TABINDENT),     FLAG(PDF_FOLDDEFINES),
      FLAG(PDF_FOLDENUMS),     FLAG(PDF_FOLDCLASSES),   FLAG(PDF_FOLDUNIONS),
      FLAG(PDF_SHOWCOMMANDS),  FLAG(PDF_FOLDTYPEDEFS),  FLAG(PDF_AMIGACOMMANDS),
      FLAG(PDF_LINKMAKEPATHS),
  };
  return names;
}

const std::vector<FlagName>& FileFlagNames() {
  static const std::vector<FlagName> names = {
      FLAG(HFF_NOFUNCTIONS), FLAG(HFF_SCANNABLE),  FLAG(HFF_NOSTRUCTSEARCH),
      FLAG(HFF_NOMAKE),      FLAG(HFF_NOLOADSCAN), FLAG(HFF_NOCHANGESCAN),
      FLAG(HFF_NEW),
  };
  return names;
}

const std::vector<FlagName>& TargetFlagNames() {
  static const std::vector<FlagName> names = {
      FLAG(BTF_AUTOBUILD),
      FLAG(BTF_STRIP),
      FLAG(BTF_ADDNEWFILES),
  };
  return names;
}

std::vector<std::string> FlagList(const std::vector<FlagName>& names, uint64_t flags) {
  std::vector<std::string> list;
  uint64_t named = 0;
  for (const FlagName& flag : names) {
    if (flags & flag.bit) list.push_back(flag.name);
    named |= flag.bit;
  }
  if (uint64_t rest = flags & ~named) {
    char hex[32];
    std::snprintf(hex, sizeof hex, "0x%llx", static_cast<unsigned long long>(rest));
    list.push_back(hex);
  }
  return list;
}

std::string FlagText(const std::vector<FlagName>& names, uint64_t flags) {
  std::string text;
  for (const std::string& name : FlagList(names, flags)) text += (text.empty() ? "" : " ") + name;
  return text.empty() ? "-" : text;
}

uint64_t FlagBit(const std::vector<FlagName>& names, const std::string& name) {
  for (const FlagName& flag : names) {
    if (name == flag.name) return flag.bit;
  }
  return 0;
}

}  // namespace corvane::cli
