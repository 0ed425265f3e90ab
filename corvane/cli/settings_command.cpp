// corvane settings: the plug-in's project settings window, in the desktop
// GUI when there is a display, or headless following a script.
#include <unistd.h>

#include <cstdlib>
#include <optional>

#include "corvane/cli/project_args.h"
#include "corvane/cli/window_session.h"
#include "main/PluginData/PluginData.h"

namespace corvane::cli {

namespace {

// Parses the options, opens the project in a host with a window backend, runs the settings window
// on it and then decides whether the project file has to be written. ParseOptions turns the page
// name into a slot number and, where no slot fits, a start page name for the backend. That name
// has to be set before the host takes the backend over. AtOnceState is taken before and after the
// window, because the window can alter the project without reporting a save.
struct Options {
  std::string projectFile;
  int32_t page = 0;
  std::string startPage;  // a page the slot cannot name: shown once open
  WindowOptions window;
};

// The page argument of the settings window, or the page to show once open.
bool TakePage(const std::string& name, Options& options) {
  static const char* const kPages[] = {"general", "make",        "compiler",
                                       "targets", "environment", "help"};
  for (int i = 0; i < 6; ++i) {
    if (name != kPages[i]) continue;
    if (name == "general") options.page = 0;
    if (name == "targets") options.page = 1;
    if (name == "help") options.page = 2;
    // The slot stays at its default here: "compiler" opens page 0 with the start page "compiler".
    if (name == "make" || name == "compiler" || name == "environment") options.startPage = name;
    return true;
  }
  return false;
}

std::optional<Options> ParseOptions(Context& context) {
  Options options;
  bool reduced = false;
  std::string page;
  const std::vector<std::string>& args = context.args;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--page" && i + 1 < args.size()) {
      page = args[++i];
    } else if (arg.rfind("--page=", 0) == 0) {
      page = arg.substr(7);
    } else if (TakeWindowOption(args, i, options.window)) {
      continue;
    } else if (arg == "--reduced") {
      reduced = true;
    } else if (!arg.empty() && arg[0] != '-' && options.projectFile.empty()) {
      options.projectFile = arg;
    } else {
      std::fprintf(context.err, "corvane settings: unexpected argument %s\n", arg.c_str());
      return std::nullopt;
    }
  }
  // Resolved after the loop because --reduced may come before or after --page. An empty page
  // counts as not given.
  if (!page.empty() && !TakePage(page, options)) {
    std::fprintf(context.err, "corvane settings: no page \"%s\"\n", page.c_str());
    return std::nullopt;
  }
  if (reduced) {
    if (!page.empty() && page != "environment" && page != "help") {
      std::fprintf(context.err,
                   "corvane settings: the reduced window has only the environment and help "
                   "pages\n");
      return std::nullopt;
    }
    // Replaces the slot TakePage chose. Asking for environment and asking for no page both leave
    // the start page empty.
    options.page = 3;
    options.startPage = page == "help" ? "help" : "";
  }
  if (options.projectFile.empty()) {
    std::fprintf(context.err,
                 "usage: corvane settings PROJECT.qpx [--page PAGE] [--reduced] [--script FILE|-] "
                 "[--visible]\n");
    return std::nullopt;
  }
  return options;
}

// What the window writes at once into the project, so that a window closed
// without saving still keeps it.
std::string AtOnceState(const HostProject& p) {
  // The text is only compared for equality, not parsed again. Custom rules enter by their number
  // alone.
  std::string state =
      std::to_string(p.hp_Flags) + "|" + p.hp_VcsPlugin + "|" + std::to_string(p.hp_TabWidth) + "|";
  for (const ListNode& path : p.hp_IncludePaths) state += path.Text() + "|";
  if (const PluginData* d = p.hp_PluginData) {
    state += std::to_string(d->pd_Flags) + "|" + std::to_string(d->pd_CustomRules.size()) + "|";
    for (const ListNode& node : d->pd_CustomIncludes) state += node.Text() + "|";
    for (const ListNode& node : d->pd_CustomVariables) {
      state += node.Text(0) + "=" + node.Text(1) + std::to_string(node.ln_UserData) + "|";
    }
  }
  return state;
}

}  // namespace

int RunSettings(Context& context) {
  std::optional<Options> options = ParseOptions(context);
  if (!options) return kExitUsage;

  // Stays null unless MakeWindowBackend sets it, hence the test after the window has closed.
  gui::ScriptRunner* runner = nullptr;
  std::unique_ptr<gui::Backend> backend =
      MakeWindowBackend(context, "settings", options->window, runner);
  if (!backend) return kExitUsage;
  backend->SetStartPage(options->startPage);

  std::unique_ptr<Host> host = StartHost(context);
  if (!host) return kExitUsage;
  host->SetGuiBackend(std::move(backend));
  std::unique_ptr<Project> project =
      OpenProjectArg(*host, context, "settings", options->projectFile);
  if (!project) return kExitUsage;
  HostProject& p = project->record();
  // Must be taken before the window opens: the record is changed in place, so afterwards there is
  // no old state to compare with.
  const std::string before = AtOnceState(p);

  uint16_t result = 0;
  {
    // The block makes the destructor of here run before the project is saved.
    InProjectDirectory here(host->dos(), p.hp_Directory);
    PluginInterface* main = host->main();
    result = main->OpenProjectSettings(main, &host->app(), &p, p.hp_PluginData, options->page);
  }
  const bool scriptFailed = runner && runner->failed();
  // Result 1 saves even when nothing differs. Any other result saves only if the snapshot changed,
  // as when the tab width went from 8 to 4.
  bool keep = result == 1 || AtOnceState(p) != before;
  if (keep && !SaveProjectArg(*project, context, "settings", options->projectFile)) {
    return kExitFailed;
  }
  std::fprintf(context.out, "%s\n",
               result == 1 ? "Settings saved."
               : keep      ? "Settings not saved; what the window changed at once is kept."
                           : "Settings unchanged.");
  // A failed script does not hold back the save above; it only changes the exit code.
  return scriptFailed ? kExitUsage : kExitOk;
}

}  // namespace corvane::cli
