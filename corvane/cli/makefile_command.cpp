// corvane makefile: the plug-in writes the project's Makefile; the lines it
// adds to the build output are shown as they arrive.
#include <unistd.h>

#include <cstdlib>

#include "corvane/cli/project_args.h"
#include "corvane/cli/text_out.h"

namespace corvane::cli {

namespace {

// The pens are values held by the HostApp, not constants, so they are compared one by one; a row
// in another pen stays uncoloured.
Colour PenColour(const HostApp& app, int32_t pen) {
  if (pen == app.ha_ErrorPen) return Colour::kRed;
  if (pen == app.ha_WarningPen) return Colour::kYellow;
  return Colour::kNone;
}

}  // namespace

int RunMakefile(Context& context) {
  std::string projectFile;
  std::vector<int32_t> answers;
  bool bad = false;
  const std::vector<std::string>& args = context.args;
  for (size_t i = 0; i < args.size() && !bad; ++i) {
    // As the last argument, --answer has no value to take; it then falls through to the last
    // branch, since it begins with '-', and gives the usage.
    if (args[i] == "--answer" && i + 1 < args.size()) {
      char* end = nullptr;
      answers.push_back(static_cast<int32_t>(std::strtol(args[++i].c_str(), &end, 10)));
      bad = *end != '\0';
    } else if (projectFile.empty() && !args[i].empty() && args[i][0] != '-') {
      projectFile = args[i];
    } else {
      bad = true;
    }
  }
  if (bad || projectFile.empty()) {
    std::fprintf(context.err, "usage: corvane makefile PROJECT.qpx [--answer N]...\n");
    return kExitUsage;
  }
  std::unique_ptr<Host> host = StartHost(context);
  if (!host) return kExitUsage;
  std::unique_ptr<Project> project = OpenProjectArg(*host, context, "makefile", projectFile);
  if (!project) return kExitUsage;
  for (int32_t answer : answers) host->host().requesters().QueueAnswer(answer);
  // Questions go to stderr and replies come from stdin, so both must be terminals; stdout may be
  // redirected.
  if (isatty(STDIN_FILENO) && isatty(STDERR_FILENO)) {
    host->host().requesters().SetTerminal(stdin, stderr);
  }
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
  // WriteMakefile's outcome is read from its output: one row in the error pen sets failed for
  // good, whatever rows follow.
  host->host().SetOutputObserver([&](HostProject*, const ListNode& row) {
    failed = failed || row.ln_Pen == app.ha_ErrorPen;
    std::fprintf(context.out, "%s\n",
                 style.Paint(Visible(row.Text()), PenColour(app, row.ln_Pen)).c_str());
    // Flushed row by row, or stdout into a pipe would hold the lines back until its buffer filled.
    std::fflush(context.out);
  });
  PluginInterface* main = host->main();
  main->WriteMakefile(main, &host->app(), &p);
  // The observer refers to locals of this function by reference, so it must be taken off before
  // they go.
  host->host().SetOutputObserver(nullptr);
  // Leaving here skips the save, so after an error the project file is not marked as having a
  // current Makefile.
  if (failed) return kExitFailed;
  // The project's flags changed: the Makefile is no longer out of date.
  return SaveProjectArg(*project, context, "makefile", projectFile) ? kExitOk : kExitFailed;
}

}  // namespace corvane::cli
