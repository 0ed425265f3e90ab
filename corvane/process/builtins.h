// Commands the runner carries out itself instead of starting a program.
#pragma once

#include <string_view>
#include <vector>

#include "corvane/process/command_env.h"
#include "corvane/process/command_line.h"

namespace corvane::process {

using Arguments = std::vector<CommandWord>;
using BuiltinFn = CommandResult (*)(const Arguments& args, CommandEnv& env);

// By command name, without regard to case; none for other names.
BuiltinFn FindBuiltin(std::string_view name);

// Only meaningful inside a script (the interpreter handles them there).
bool IsScriptOnlyCommand(std::string_view name);

// An unquoted argument spelling keyword, compared without regard to case.
bool IsKeyword(const CommandWord& word, std::string_view keyword);

CommandResult EchoCommand(const Arguments& args, CommandEnv& env);
CommandResult WhyCommand(const Arguments& args, CommandEnv& env);
CommandResult CdCommand(const Arguments& args, CommandEnv& env);
CommandResult VersionCommand(const Arguments& args, CommandEnv& env);
CommandResult DeleteCommand(const Arguments& args, CommandEnv& env);
CommandResult CopyCommand(const Arguments& args, CommandEnv& env);
CommandResult ExecuteCommand(const Arguments& args, CommandEnv& env);
CommandResult WBStartupCtrlCommand(const Arguments& args, CommandEnv& env);
CommandResult WBStartupPrefsCommand(const Arguments& args, CommandEnv& env);

}  // namespace corvane::process
