#include "output/error_help.h"

#include <cstring>
#include <vector>

#include "frame/globals.h"
#include "frame/library.h"
#include "main/PluginData/PluginData.h"
#include "output/line_forms.h"
#include "output/output_text.h"

namespace vendral {

namespace {

// A wildcard is tried on every ending of the line, the empty one first, so
// that a pattern needs no leading "#?" to find text near the end.
bool MatchesSomeEnding(const ErrorPattern& pattern, const char* line) {
  if (!IDOS) return false;
  const bool caseSensitive = pattern.ep_CaseSensitive != 0;
  std::vector<char> tokens((pattern.ep_Text.size() + 2) * 2);
  const int32_t size = static_cast<int32_t>(tokens.size());
  const int32_t parsed =
      caseSensitive ? IDOS->ParsePattern(pattern.ep_Text.c_str(), tokens.data(), size)
                    : IDOS->ParsePatternNoCase(pattern.ep_Text.c_str(), tokens.data(), size);
  if (parsed < 0) return false;
  for (size_t offset = std::strlen(line) + 1; offset-- > 0;) {
    const bool matched = caseSensitive ? IDOS->MatchPattern(tokens.data(), line + offset)
                                       : IDOS->MatchPatternNoCase(tokens.data(), line + offset);
    if (matched) return true;
  }
  return false;
}

bool Matches(HostServices* host, const ErrorPattern& pattern, const char* line) {
  const char* text = pattern.ep_Text.c_str();
  const bool caseSensitive = pattern.ep_CaseSensitive != 0;
  switch (pattern.ep_Kind) {
    case EPK_LINE:
      return caseSensitive ? std::strcmp(line, text) == 0 : EqualsNoCase(line, text);
    case EPK_SUBSTRING:
      if (caseSensitive) return std::strstr(line, text) != nullptr;
      return host && host->StrIStr(line, text) != nullptr;
    case EPK_WILDCARD:
      return MatchesSomeEnding(pattern, line);
    default:
      return false;
  }
}

}  // namespace

const char* FindErrorHelp(PluginInterface* self, const char* line, HostProject* project,
                          const ErrorHelpList* list) {
  const std::optional<int32_t> kind = CompilerKindOf(project);
  if (!line || !kind || !list) return nullptr;
  // An echoed source line holds the user's text (and comments), not a message.
  if (*kind == CT_GCC && IsSourceEcho(line)) return nullptr;
  // The host's compiled form gives the same answer in one pass over the line.
  if (list->compiled && list->compiled->Covers(*list)) {
    const ErrorHelp* entry = list->compiled->FindFirst(line, *kind);
    return entry ? entry->eh_Text.c_str() : nullptr;
  }
  HostServices* host = self ? BaseOf(self)->lb_IHost : nullptr;
  for (const ErrorHelp& entry : *list) {
    if (entry.eh_CompilerType != *kind) continue;
    for (const ErrorPattern& pattern : entry.eh_Patterns) {
      if (Matches(host, pattern, line)) return entry.eh_Text.c_str();
    }
  }
  return nullptr;
}

}  // namespace vendral
