#include "output/message_type.h"

#include "main/PluginData/PluginData.h"
#include "output/line_forms.h"
#include "output/output_text.h"

namespace vendral {

uint32_t GetMessageType(PluginInterface* /*self*/, HostApp* app, const char* line) {
  if (!line) return MT_NONE;
  const std::optional<int32_t> kind = CompilerKindOf(app ? app->ha_CurrentProject : nullptr);
  // The echo of a source line names no place and takes its message's,
  // whatever the source says (a 5-digit line number leaves it without the
  // leading blank).
  if (kind == CT_GCC && IsSourceEcho(line)) return MT_COMPILER;
  if (!kind || Contains(line, "cannot open")) return MT_NONE;
  if (*kind == CT_GCC) {
    if (Contains(line, ":")) {
      return Contains(line, "text+0x") || HasSectionPlace(line) ? MT_LINKER : MT_COMPILER;
    }
    if (BeginsNoCase(line, kFilePrefix, kFilePrefixLength)) return MT_FILE;
    return line[0] == ' ' ? MT_COMPILER : MT_NONE;
  }
  if (*kind == CT_VBCC) {
    // '>' starts vbcc's echo of the source line.
    return line[0] == '>' ? MT_NONE : MT_COMPILER;
  }
  return MT_NONE;
}

}  // namespace vendral
