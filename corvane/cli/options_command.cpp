// corvane options: the build-options prompt. The rules of the project's
// Makefile are offered; the options chosen or typed are kept with the
// project for its next build with options.
#include <unistd.h>

#include <optional>

#include "corvane/cli/project_args.h"
#include "corvane/cli/text_out.h"

namespace corvane::cli {

namespace {

struct Options {
  std::string projectFile;
  std::optional<std::string> choose;
  std::optional<std::string> text;
};

// "--name VALUE" or "--name=VALUE".
bool TakeOption(const std::vector<std::string>& args, size_t& i, const char* name,
                std::optional<std::string>& value) {
  const std::string& arg = args[i];
  const std::string prefix = std::string(name) + "=";
  if (arg == name) {
    if (i + 1 >= args.size()) return false;
    value = args[++i];
    return true;
  }
  if (arg.compare(0, prefix.size(), prefix) == 0) {
    value = arg.substr(prefix.size());
    return true;
  }
  return false;
}

std::optional<Options> ParseOptions(Context& context) {
  Options options;
  const std::vector<std::string>& args = context.args;
  for (size_t i = 0; i < args.size(); ++i) {
    if (TakeOption(args, i, "--choose", options.choose) ||
        TakeOption(args, i, "--text", options.text)) {
      continue;
    }
    if (!args[i].empty() && args[i][0] != '-' && options.projectFile.empty()) {
      options.projectFile = args[i];
      continue;
    }
    std::fprintf(context.err, "corvane options: unexpected argument %s\n", args[i].c_str());
    return std::nullopt;
  }
  if (options.projectFile.empty() || (options.choose && options.text)) {
    std::fprintf(context.err,
                 "usage: corvane options PROJECT.qpx [--choose RULE | --text OPTIONS]\n");
    return std::nullopt;
  }
  return options;
}

std::string Joined(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) text += (text.empty() ? "" : ", ") + VisibleName(word);
  return text.empty() ? "none" : text;
}

}  // namespace

int RunOptions(Context& context) {
  std::optional<Options> options = ParseOptions(context);
  if (!options) return kExitUsage;
  const bool interactive = !options->choose && !options->text;
  if (interactive && !isatty(fileno(stdin))) {
    std::fprintf(context.err,
                 "corvane options: not on a terminal; answer with --choose RULE or --text "
                 "OPTIONS\n");
    return kExitUsage;
  }
  std::unique_ptr<Host> host = StartHost(context);
  if (!host) return kExitUsage;
  std::unique_ptr<Project> project =
      OpenProjectArg(*host, context, "options", options->projectFile);
  if (!project) return kExitUsage;
  HostProject& p = project->record();

  HostLibrary& ide = host->host();
  if (options->choose) ide.QueuePromptAnswer(PromptAnswer{1, options->choose, std::nullopt});
  if (options->text) ide.QueuePromptAnswer(PromptAnswer{1, std::nullopt, options->text});
  if (interactive) ide.SetPromptTerminal(stdin, context.out);

  int32_t answer = 0;
  {
    InProjectDirectory here(host->dos(), p.hp_Directory);
    PluginInterface* main = host->main();
    answer = main->GetBuildOptions(main, &host->app(), &p);
  }
  if (answer == 0) {
    const std::vector<PromptShown>& shown = ide.makefileUI().prompts;
    if (options->choose && !shown.empty()) {
      std::fprintf(context.err, "corvane options: the Makefile has no rule \"%s\" (rules: %s)\n",
                   VisibleName(*options->choose).c_str(), Joined(shown.back().choices).c_str());
    } else {
      std::fprintf(context.err, "corvane options: cancelled; the options stay as they were\n");
    }
    return kExitFailed;
  }
  std::fprintf(context.out, "Build options: %s\n",
               p.hp_BuildOptions.empty() ? "(none)" : VisibleName(p.hp_BuildOptions).c_str());
  return SaveProjectArg(*project, context, "options", options->projectFile) ? kExitOk : kExitFailed;
}

}  // namespace corvane::cli
