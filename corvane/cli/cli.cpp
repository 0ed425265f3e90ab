/*
 * Turns the command line into a Context, picks a command from the table by name, and builds the
 * hosts that commands work on. Main collects the global options and the command's own arguments in
 * one Context, then prints help or passes that Context to the command's function and returns its
 * result. The host makers read the same Context: MakeHost produces a configured host, and
 * StartHost and StartBuiltInHost both begin with it and add a plug-in, one from a path, the other
 * from code linked into the program. Each failure is printed where it is found, so a null host
 * only tells the caller to stop.
 */
#include "corvane/cli/cli.h"

#include <cstring>

#include <csignal>

#include "corvane/host/config.h"
#include "corvane/paths/host_path.h"
#include "frame/library.h"

namespace corvane::cli {

namespace {

constexpr const char* kVersionText = "corvane 1.0 (host for Vendral.CCPlugin 6.25)";

// Main's parsing does not read this text, so a new global option needs a line here as well as a
// branch there.
const char* const kGlobalHelp =
    "Global options:\n"
    "  --config DIR        configuration directory (default: $CORVANE_CONFIG,\n"
    "                      $XDG_CONFIG_HOME/corvane or ~/.config/corvane)\n"
    "  --assign NAME=DIR   make the AmigaDOS assign NAME: point at DIR (repeatable)\n"
    "  --plugin PATH       load this plug-in instead of PROGDIR:plugins/Vendral.CCPlugin\n"
    "  --no-color          no colours (also when NO_COLOR is set or output is no terminal)\n"
    "  -h, --help          this help, or a command's help after the command\n"
    "  --version           the host's version\n"
    "\n"
    "Exit status: 0 done, 1 the job ran and failed, 2 bad usage or the job could not start.\n";

void PrintUsage(FILE* out) {
  std::fprintf(out, "usage: corvane [GLOBAL OPTIONS] COMMAND [ARGUMENTS]\n\nCommands:\n");
  for (const Command& command : Commands()) {
    // The name is padded to ten columns so that the summaries line up; a longer command name would
    // push its own summary to the right.
    std::fprintf(out, "  %-10s %s\n", command.name, command.summary);
  }
  std::fprintf(out, "\n%s", kGlobalHelp);
}

void PrintCommandHelp(FILE* out, const Command& command) {
  // The texts are passed as arguments, not as the format, because a command's help may hold a '%'
  // of its own, as the text for "new" does. No newline follows the details, so they must end with
  // one.
  std::fprintf(out, "usage: corvane %s\n\n%s\n%s", command.usage, command.summary, command.details);
}

// Takes a global option's value from the next argument or after '='.
bool TakeValue(const std::string& arg, const char* option, int& i, int argc, char** argv,
               std::string& value) {
  size_t length = std::strlen(option);
  // In the two-argument form the next argument is taken whatever it looks like, even one that
  // begins with '-'. Advancing i, which is the caller's loop counter, keeps the value from being
  // parsed again as an argument.
  if (arg == option) {
    // A missing value gives the same false as an option that does not match; Main tells the two
    // apart by comparing the bare option names afterwards.
    if (i + 1 >= argc) return false;
    value = argv[++i];
    return true;
  }
  // The '=' must come straight after the name, so a longer option with the same beginning does not
  // match. For "--config=/tmp/c" the length is 8, arg[8] is '=' and the value starts at index 9,
  // while "--configure" has 'u' at index 8 and is turned down. An empty value, as in "--config=",
  // is accepted.
  if (arg.compare(0, length, option) == 0 && arg.size() > length && arg[length] == '=') {
    value = arg.substr(length + 1);
    return true;
  }
  return false;
}

}  // namespace

std::unique_ptr<Host> MakeHost(Context& context) {
  std::vector<std::string> errors;
  // An empty configDir means the default directory, so "--config=" acts as if the option had not
  // been given.
  std::string configDir =
      context.global.configDir.empty() ? DefaultConfigDir() : context.global.configDir;
  HostConfig config = LoadConfig(configDir, ProgramDir(), context.global.assigns, errors);
  // All the configuration errors are printed before giving up, so the user can correct them in one
  // go. A single one is enough to refuse the host.
  for (const std::string& error : errors) std::fprintf(context.err, "corvane: %s\n", error.c_str());
  if (!errors.empty()) return nullptr;
  return std::make_unique<Host>(std::move(config));
}

std::unique_ptr<Host> StartHost(Context& context) {
  std::unique_ptr<Host> host = MakeHost(context);
  if (!host) return nullptr;
  // An empty path selects the host's standard plug-in, so "--plugin=" has the same effect as
  // leaving the option out.
  std::string plugin =
      context.global.pluginPath.empty() ? Host::kPluginPath : context.global.pluginPath;
  // A path given the machine's way is taken as it is.
  if (!plugin.empty() && (plugin[0] == '/' || plugin[0] == '.')) {
    // Only a leading '/' or '.' marks a host path: "./my.plugin" is converted, while
    // "PROGDIR:plugins/x" and a bare "plugins/x" go to the loader unchanged. The converted form is
    // also the one the error message below shows.
    plugin = dos::ToAmigaDosPath(plugin);
  }
  std::string error;
  if (!host->LoadPlugin(plugin, error)) {
    std::fprintf(context.err, "corvane: cannot load the plug-in %s: %s\n", plugin.c_str(),
                 error.c_str());
    // Returning null destroys the host made above, so a caller does not get one without its
    // plug-in.
    return nullptr;
  }
  return host;
}

namespace {

// Gives the linked-in initializer the form StartPlugin takes as its first argument, so that the
// built-in plug-in is started through the host.
PluginLibrary* InitBuiltInPlugin(ExecServices* exec, void* segList) {
  return vendral::InitLibrary(exec, segList);
}

}  // namespace

// Ignores the global plug-in path, since the plug-in's code is already part of the program; the
// configuration and the assigns still apply as in StartHost.
std::unique_ptr<Host> StartBuiltInHost(Context& context) {
  std::unique_ptr<Host> host = MakeHost(context);
  if (!host) return nullptr;
  std::string error;
  if (!host->StartPlugin(InitBuiltInPlugin, error)) {
    std::fprintf(context.err, "corvane: cannot start the plug-in: %s\n", error.c_str());
    return nullptr;
  }
  return host;
}

int Main(int argc, char** argv) {
  // A reader that goes away must not kill the host: writes fail instead.
  std::signal(SIGPIPE, SIG_IGN);
  Context context;
  std::string commandName;
  bool help = false;
  // Global options are recognized on both sides of the command name, because the loop goes through
  // all arguments before a command runs. The exception is a return inside the loop, as for
  // --version or a missing value.
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    std::string value;
    if (TakeValue(arg, "--config", i, argc, argv, value)) {
      context.global.configDir = value;
    } else if (TakeValue(arg, "--assign", i, argc, argv, value)) {
      context.global.assigns.push_back(value);
    } else if (TakeValue(arg, "--plugin", i, argc, argv, value)) {
      context.global.pluginPath = value;
    } else if (arg == "--config" || arg == "--assign" || arg == "--plugin") {
      // Reached only when the option was the last argument, since TakeValue accepts the bare name
      // whenever another argument follows it.
      std::fprintf(stderr, "corvane: %s needs a value\n", arg.c_str());
      return kExitUsage;
    } else if (arg == "--no-color") {
      context.global.noColor = true;
    } else if (arg == "-h" || arg == "--help") {
      // Help is only noted here, because the command name may still follow: "--help build" and
      // "build --help" both print the help for build.
      help = true;
    } else if (arg == "--version") {
      std::printf("%s\n", kVersionText);
      return kExitOk;
    } else if (commandName.empty() && arg[0] != '-') {
      // The first argument without a leading '-' names the command; later ones fall through to the
      // command's own arguments.
      commandName = arg;
    } else {
      // Options unknown here are kept, not refused, and left to the command. In "corvane --json
      // attrs" the command is attrs and its arguments are just "--json".
      context.args.push_back(arg);
    }
  }
  if (commandName.empty()) {
    // Usage that was asked for goes to standard output with status 0; a missing command prints the
    // same text to the error stream with status 2.
    PrintUsage(help ? stdout : stderr);
    return help ? kExitOk : kExitUsage;
  }
  for (const Command& command : Commands()) {
    // Names must match exactly, case included, and the first match in the table wins.
    if (commandName != command.name) continue;
    // Checked before running, so asking for help does not start the command or a host.
    if (help) {
      PrintCommandHelp(stdout, command);
      return kExitOk;
    }
    return command.run(context);
  }
  std::fprintf(stderr, "corvane: unknown command \"%s\" (see corvane --help)\n",
               commandName.c_str());
  return kExitUsage;
}

}  // namespace corvane::cli
