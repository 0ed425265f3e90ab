// corvane makefile: the plug-in writes the project's Makefile; the lines it
// adds to the build output are shown as they arrive.
#include "corvane/cli/project_args.h"
#include "corvane/cli/text_out.h"

namespace corvane::cli {

namespace {

Colour PenColour(const HostApp& app, int32_t pen) {
  if (pen == app.ha_ErrorPen) return Colour::kRed;
  if (pen == app.ha_WarningPen) return Colour::kYellow;
  return Colour::kNone;
}

}  // namespace

int RunMakefile(Context& context) {
  if (context.args.size() != 1 || context.args[0].empty() || context.args[0][0] == '-') {
    std::fprintf(context.err, "usage: corvane makefile PROJECT.qpx\n");
    return kExitUsage;
  }
  std::unique_ptr<Host> host = StartHost(context);
  if (!host) return kExitUsage;
  std::unique_ptr<Project> project = OpenProjectArg(*host, context, "makefile", context.args[0]);
  if (!project) return kExitUsage;
  HostProject& p = project->record();
  InProjectDirectory here(host->dos(), p.hp_Directory);
  if (!here.entered()) {
    std::fprintf(context.err, "corvane makefile: cannot enter the project directory %s\n",
                 HostPathOf(p.hp_Directory).c_str());
    return kExitUsage;
  }

  const HostApp& app = host->app();
  Style style(context.out, !context.global.noColor);
  bool failed = false;
  host->host().SetOutputObserver([&](HostProject*, const ListNode& row) {
    failed = failed || row.ln_Pen == app.ha_ErrorPen;
    std::fprintf(context.out, "%s\n",
                 style.Paint(Visible(row.Text()), PenColour(app, row.ln_Pen)).c_str());
    std::fflush(context.out);
  });
  PluginInterface* main = host->main();
  main->WriteMakefile(main, &host->app(), &p);
  host->host().SetOutputObserver(nullptr);
  if (failed) return kExitFailed;
  // The project's flags changed: the Makefile is no longer out of date.
  return SaveProjectArg(*project, context, "makefile", context.args[0]) ? kExitOk : kExitFailed;
}

}  // namespace corvane::cli
