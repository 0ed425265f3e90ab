// AmigaDOS scripts: one shell reading commands from a file.
#pragma once

#include <string>

#include "corvane/process/command_env.h"

namespace corvane::process {

// Runs the script at hostPath (called name in messages) with its own return codes and fail level
// (10). Blank lines and lines starting with ';' are skipped. failat, if /
// else / endif (WARN, ERROR, FAIL, NOT, EXISTS name, a EQ b) and quit are
// handled here. A command whose return code reaches the fail level stops
// the script ("copy failed returncode 20"); so does a break ("***Break").
// cd inside the script lasts until its end. Answers the return code of
// the last command, or of the one that stopped it.
CommandResult RunScript(const std::string& name, const std::string& hostPath, CommandEnv& env);

}  // namespace corvane::process
