// The desktop GUI back end, when the program has one: corvane's own main
// registers it, so that the command line's tests need no GUI toolkit.
#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "corvane/gui/backend.h"
#include "corvane/gui/script.h"
#include "corvane/gui/script_runner.h"

namespace corvane::cli {

// Makes the desktop back end: none, with the reason, when there is no
// display. With a script, the script drives the windows on the screen.
using DesktopFactory = std::unique_ptr<gui::Backend> (*)(std::optional<gui::Script> script,
                                                         FILE* out, FILE* err, std::string& why);
// Its script, when it has one.
using DesktopRunnerOf = gui::ScriptRunner* (*)(gui::Backend& backend);

void SetDesktopBackend(DesktopFactory factory, DesktopRunnerOf runnerOf);
std::unique_ptr<gui::Backend> MakeDesktopBackend(std::optional<gui::Script> script, FILE* out,
                                                 FILE* err, std::string& why);
gui::ScriptRunner* DesktopScriptRunner(gui::Backend& backend);

}  // namespace corvane::cli
