// One command line run the way an AmigaDOS shell runs it.
#pragma once

#include "corvane/process/command_env.h"
#include "corvane/process/command_line.h"

namespace corvane::process {

// Opens the line's redirections, then runs a built-in or starts a program
// with the thread's current directory. Script control words (if, failat,
// ...) belong to the script interpreter and are refused here.
CommandResult ExecuteLine(const CommandLine& line, CommandEnv& env);

}  // namespace corvane::process
