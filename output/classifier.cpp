#include "output/classifier.h"

#include <atomic>

#include "frame/library.h"
#include "main/PluginData/PluginData.h"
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

int32_t GccPen(LibraryBase* base, const HostApp* app, const char* line) {
  if (ContainsAny(line, kGccErrorWords)) return app->ha_ErrorPen;
  HostServices* host = base ? base->lb_IHost : nullptr;
  if (host && Contains(line, "undefined reference") && host->IsLinkerError(line)) {
    return app->ha_ErrorPen;
  }
  if (host && Contains(line, "multiple definition") && host->IsLinkerError(line)) {
    return app->ha_ErrorPen;
  }
  if (Contains(line, "warning:") || Contains(line, " Warning ")) return app->ha_WarningPen;
  if (Contains(line, "text+0x")) return app->ha_ErrorPen;
  // A continuation or a note takes the pen of the line before it.
  if (IsSpaceOrTab(line[0]) || Contains(line, " note: ")) {
    return rememberedPen;
  }
  return app->ha_NormalPen;
}

int32_t VbccPen(const HostApp* app, const char* line) {
  if (Contains(line, "error ") || Contains(line, "failed returncode")) return app->ha_ErrorPen;
  if (Contains(line, "warning ")) return app->ha_WarningPen;
  return app->ha_NormalPen;
}

int32_t Classify(LibraryBase* base, const HostApp* app, const char* line) {
  const int32_t normal = app->ha_NormalPen;
  const std::optional<int32_t> kind = CompilerKindOf(app->ha_CurrentProject);
  if (!kind) return normal;
  int32_t pen = normal;
  if (*kind == CT_GCC) {
    pen = GccPen(base, app, line);
  } else if (*kind == CT_VBCC) {
    pen = VbccPen(app, line);
  }
  if (pen == normal && BeginsNoCase(line, kFilePrefix, kFilePrefixLength)) pen = app->ha_ErrorPen;
  return pen;
}

}  // namespace

int32_t ClassifyOutputLine(PluginInterface* self, HostApp* app, const char* line) {
  const int32_t pen = app ? Classify(self ? BaseOf(self) : nullptr, app, line ? line : "") : 0;
  rememberedPen = pen;
  return pen;
}

}  // namespace vendral
