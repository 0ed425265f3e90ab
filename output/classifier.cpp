#include "output/classifier.h"

#include "frame/library.h"
#include "main/PluginData/PluginData.h"
#include "output/line_forms.h"
#include "output/output_text.h"

namespace vendral {

namespace {

// The pen of the previous line. Each build reads its builder on a thread
// of its own, so two builds at once do not mix their continuation lines.
thread_local int32_t rememberedPen = 0;

constexpr const char* kGccErrorWords[] = {"failed",           " error: ",    " Error ",
                                          " Unknown ",        "cannot open", "cannot find ",
                                          "object not found", "No rule"};

bool ContainsAny(const char* line, const auto& words) {
  for (const char* word : words) {
    if (Contains(line, word)) return true;
  }
  return false;
}

// A pen chosen by the line's words, or none: the line takes the pen before.
struct Choice {
  int32_t pen;
  bool fromLineBefore = false;
  bool keepsPenBefore = false;
};

// make speaks for itself: its failures are errors wherever they stand, and
// the names in its other lines (directories, targets) are no messages.
Choice MakePen(const HostApp* app, const char* line) {
  if (IsMakeFailure(line)) return {app->ha_ErrorPen};
  if (KindOf(line) == DiagnosticKind::kWarning) return {app->ha_WarningPen};
  return {app->ha_NormalPen};
}

Choice GccPen(HostServices* host, const HostApp* app, const char* line) {
  // The user's source and the marks under it belong to the message above,
  // whatever words the source holds.
  if (IsSourceEcho(line)) return {app->ha_NormalPen, true};
  // The kind gcc names outweighs words in the names it quotes.
  switch (KindOf(line)) {
    case DiagnosticKind::kError:
      return {app->ha_ErrorPen};
    case DiagnosticKind::kWarning:
      return {app->ha_WarningPen};
    case DiagnosticKind::kNote:
      return {app->ha_NormalPen, true};
    case DiagnosticKind::kNone:
      break;
  }
  // Old linkers put the place of the reference in front of their "In
  // function" line, which is then the message itself.
  if (IsIncludeChain(line)) return {app->ha_NormalPen, false, true};
  // A command line's words are file names and switches.
  if (IsCommandLine(line)) return {app->ha_NormalPen};
  if (IsContextLine(line) && !Contains(line, "text+0x")) return {app->ha_NormalPen};
  if (ContainsAny(line, kGccErrorWords)) return {app->ha_ErrorPen};
  if (host && Contains(line, "undefined reference") && host->IsLinkerError(line)) {
    return {app->ha_ErrorPen};
  }
  if (host && Contains(line, "multiple definition") && host->IsLinkerError(line)) {
    return {app->ha_ErrorPen};
  }
  if (Contains(line, "warning:") || Contains(line, " Warning ")) return {app->ha_WarningPen};
  if (Contains(line, "text+0x")) return {app->ha_ErrorPen};
  // A continuation or a note takes the pen of the line before it. A tab is
  // no blank here: tab-led lines are make's recipes and the like.
  if (line[0] == ' ' || Contains(line, " note: ")) return {app->ha_NormalPen, true};
  return {app->ha_NormalPen};
}

Choice VbccPen(const HostApp* app, const char* line) {
  if (Contains(line, "error ") || Contains(line, "failed returncode")) return {app->ha_ErrorPen};
  if (Contains(line, "warning ")) return {app->ha_WarningPen};
  return {app->ha_NormalPen};
}

}  // namespace

LinePen ChoosePen(HostServices* host, const HostApp* app, const char* line, int32_t before) {
  if (!app) return {};
  const int32_t normal = app->ha_NormalPen;
  if (!line) line = "";
  const std::optional<int32_t> kind = CompilerKindOf(app->ha_CurrentProject);
  if (!kind) return {normal, false};
  Choice choice{normal};
  if (IsMakeLine(line)) {
    choice = MakePen(app, line);
  } else if (*kind == CT_GCC) {
    choice = GccPen(host, app, line);
  } else if (*kind == CT_VBCC) {
    choice = VbccPen(app, line);
  }
  LinePen result{choice.fromLineBefore ? before : choice.pen, !choice.fromLineBefore,
                 choice.keepsPenBefore};
  if (result.pen == normal && BeginsNoCase(line, kFilePrefix, kFilePrefixLength)) {
    result = {app->ha_ErrorPen, true};
  }
  return result;
}

int32_t ClassifyOutputLine(PluginInterface* self, HostApp* app, const char* line) {
  LibraryBase* base = self ? BaseOf(self) : nullptr;
  HostServices* host = base ? base->lb_IHost : nullptr;
  const LinePen chosen = app ? ChoosePen(host, app, line, rememberedPen) : LinePen{};
  if (!chosen.keepsPenBefore) rememberedPen = chosen.pen;
  return chosen.pen;
}

}  // namespace vendral
