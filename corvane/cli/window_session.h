// What the window commands share: --script and --visible, and the back end
// their windows are shown in.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "corvane/cli/cli.h"
#include "corvane/gui/backend.h"
#include "corvane/gui/script_runner.h"

namespace corvane::cli {

struct WindowOptions {
  std::optional<std::string> script;  // a file, or "-" for standard input
  bool visible = false;
};

// Takes --script FILE, --script=FILE or --visible at args[i] (moving i past
// a value); false when args[i] is none of them.
bool TakeWindowOption(const std::vector<std::string>& args, size_t& i, WindowOptions& options);

// The scripted back end with a script (the desktop with --visible), else
// the desktop GUI; none, with the reason printed, when there is none.
// runner is the script's, when there is one.
std::unique_ptr<gui::Backend> MakeWindowBackend(Context& context, const char* command,
                                                const WindowOptions& options,
                                                gui::ScriptRunner*& runner);

}  // namespace corvane::cli
