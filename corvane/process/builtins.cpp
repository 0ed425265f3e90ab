#include "corvane/process/builtins.h"

#include <sys/stat.h>

#include <string>

#include "corvane/paths/host_path.h"
#include "corvane/process/name_expansion.h"

namespace corvane::process {

namespace {

struct Builtin {
  const char* name;
  BuiltinFn fn;
};

constexpr Builtin kBuiltins[] = {
    {"echo", EchoCommand},
    {"why", WhyCommand},
    {"cd", CdCommand},
    {"version", VersionCommand},
    {"delete", DeleteCommand},
    {"copy", CopyCommand},
    {"execute", ExecuteCommand},
    {"wbstartupctrl", WBStartupCtrlCommand},
    {"Sys:Prefs/WBStartup", WBStartupPrefsCommand},
};

constexpr const char* kScriptOnly[] = {"failat", "if", "else", "endif", "quit"};

}  // namespace

BuiltinFn FindBuiltin(std::string_view name) {
  for (const Builtin& builtin : kBuiltins) {
    if (EqualsIgnoringCase(name, builtin.name)) return builtin.fn;
  }
  return nullptr;
}

bool IsScriptOnlyCommand(std::string_view name) {
  for (const char* word : kScriptOnly) {
    if (EqualsIgnoringCase(name, word)) return true;
  }
  return false;
}

bool IsKeyword(const CommandWord& word, std::string_view keyword) {
  return !word.quoted && EqualsIgnoringCase(word.text, keyword);
}

CommandResult EchoCommand(const Arguments& args, CommandEnv& env) {
  std::string text;
  bool newline = true;
  bool first = true;
  for (const CommandWord& word : args) {
    if (IsKeyword(word, "NOLINE")) {
      newline = false;
      continue;
    }
    if (!first) text += ' ';
    text += word.text;
    first = false;
  }
  if (newline) text += '\n';
  env.Out(text);
  return {};
}

// AmigaDOS keeps the secondary error code of the last command that failed;
// "why" turns it into text.
CommandResult WhyCommand(const Arguments&, CommandEnv& env) {
  const ShellState& shell = *env.shell;
  if (shell.lastRc != RETURN_OK && shell.lastError != 0) {
    env.Out("Last command failed because " + env.Fault(shell.lastError) + "\n");
  } else {
    env.Out("The last command did not set a return code\n");
  }
  return {};
}

// Without a name, prints the current directory; with one, makes it the
// current directory of the calling thread.
CommandResult CdCommand(const Arguments& args, CommandEnv& env) {
  if (args.size() > 1) return env.Fail("cd", ERROR_TOO_MANY_ARGS, RETURN_ERROR);
  if (args.empty()) {
    env.Out(dos::ToAmigaDosPath(CurrentDirectory()) + "\n");
    return {};
  }
  const std::string& name = args[0].text;
  const std::string hostDir = dos::ToHostPath(name);
  struct stat st {};
  if (stat(hostDir.c_str(), &st) != 0) return env.Fail(name, ERROR_OBJECT_NOT_FOUND);
  if (!S_ISDIR(st.st_mode)) return env.Fail(name, ERROR_OBJECT_WRONG_TYPE);
  dos::SetCurrentHostDir(hostDir);
  return {};
}

}  // namespace corvane::process
