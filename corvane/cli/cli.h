// The corvane command line: global options, the commands, exit codes.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "corvane/host/host.h"

namespace corvane::cli {

// Exit codes.
constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;  // the job ran and failed
constexpr int kExitUsage = 2;   // bad usage, or the job could not start

struct GlobalOptions {
  std::string configDir;             // --config
  std::vector<std::string> assigns;  // --assign NAME=DIR
  std::string pluginPath;            // --plugin (AmigaDOS or host path)
  bool noColor = false;              // --no-color
};

struct Context {
  GlobalOptions global;
  std::vector<std::string> args;  // the command's own arguments
  FILE* out = stdout;
  FILE* err = stderr;
};

struct Command {
  const char* name;
  const char* usage;
  const char* summary;
  const char* details;
  int (*run)(Context& context);
};

const std::vector<Command>& Commands();

// The host set up from the global options, without a plug-in; none (with
// the reason printed) when its configuration cannot be read.
std::unique_ptr<Host> MakeHost(Context& context);
// The same with the plug-in loaded and open.
std::unique_ptr<Host> StartHost(Context& context);
// The same with the plug-in built into corvane, for commands that call
// routines the plug-in has no method for.
std::unique_ptr<Host> StartBuiltInHost(Context& context);

int Main(int argc, char** argv);

// Commands.
int RunAttrs(Context& context);
int RunQuickLink(Context& context);
int RunMenu(Context& context);
int RunTool(Context& context);
int RunComplete(Context& context);
int RunPath(Context& context);
int RunClassify(Context& context);
int RunNew(Context& context);
int RunShow(Context& context);
int RunSet(Context& context);
int RunMakefile(Context& context);
int RunOptions(Context& context);
int RunRule(Context& context);
int RunBuild(Context& context);
int RunDict(Context& context);
int RunSdk(Context& context);

// The dict subcommands, with the arguments after the subcommand's name.
int RunDictBuild(Context& context, const std::vector<std::string>& args);
int RunDictInfo(Context& context, const std::vector<std::string>& args);
int RunDictLookup(Context& context, const std::vector<std::string>& args);
int RunDictFind(Context& context, const std::vector<std::string>& args);
int RunDictAddLextra(Context& context, const std::vector<std::string>& args);
int RunDictEdit(Context& context, const std::vector<std::string>& args);
int RunAdd(Context& context);
int RunRemove(Context& context);
int RunTarget(Context& context);
int RunSettings(Context& context);
int RunTargets(Context& context);
int RunRules(Context& context);
int RunIncludes(Context& context);
int RunVariables(Context& context);
int RunImport(Context& context);

}  // namespace corvane::cli
