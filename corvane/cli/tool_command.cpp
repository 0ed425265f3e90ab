// corvane tool: the editor tools users reach for most, without the menu.
#include "corvane/cli/editor_session.h"
#include "corvane/cli/project_args.h"

namespace corvane::cli {

namespace {

constexpr const char* kCommand = "tool";
constexpr const char* kUsage =
    "usage: corvane tool guards FILE [--print]\n"
    "       corvane tool protos FILE [--project P.qpx] [--answer N]... [--print]\n"
    "       corvane tool preprocess FILE --project P.qpx\n"
    "       corvane tool autodoc FILE --line L [--project P.qpx] [--print]\n"
    "       corvane tool include FILE --line L [--project P.qpx]\n";

struct Tool {
  const char* name;
  uint32_t item;  // the editor menu's item number
  bool needsLine;
  bool needsProject;
};

constexpr Tool kTools[] = {
    {"guards", 104, false, false}, {"protos", 112, false, false}, {"preprocess", 113, false, true},
    {"autodoc", 106, true, false}, {"include", 109, true, false},
};

}  // namespace

int RunTool(Context& context) {
  if (context.args.empty()) {
    std::fputs(kUsage, context.err);
    return kExitUsage;
  }
  const Tool* tool = nullptr;
  for (const Tool& candidate : kTools) {
    if (context.args.front() == candidate.name) tool = &candidate;
  }
  if (!tool) {
    std::fputs(kUsage, context.err);
    return kExitUsage;
  }
  context.args.erase(context.args.begin());
  EditorArgs args;
  bool ok = ParseEditorArgs(context, kCommand, args, [&](const std::string& arg, size_t&) {
    if (!args.file.empty() || arg.empty() || arg[0] == '-') return false;
    args.file = arg;
    return true;
  });
  if (!ok || args.file.empty() || (tool->needsLine && !args.hasLine) ||
      (tool->needsProject && args.project.empty())) {
    std::fputs(kUsage, context.err);
    return kExitUsage;
  }
  EditorSession session;
  if (!session.Start(context, kCommand, args)) return kExitUsage;
  Host* host = &session.host();
  PluginInterface* main = session.main();
  HostProject* project = session.project();

  if (tool->item == 109) {
    std::string line;
    host->host().EditorLineText(&host->app(), line);
    if (!main->OpenIncludeOfLine(main, &host->app(), project, nullptr, line.c_str())) {
      std::fprintf(context.err, "corvane %s: line %d of %s leads nowhere\n", kCommand, args.line,
                   args.file.c_str());
      return kExitFailed;
    }
    return session.Finish(context, kCommand, args, tool->item);
  }
  main->DoEditorMenuItem(main, &host->app(), project, project->hp_PluginData, tool->item, 0);
  return session.Finish(context, kCommand, args, tool->item);
}

}  // namespace corvane::cli
