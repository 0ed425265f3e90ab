#include "corvane/cli/window_session.h"

#include "corvane/cli/desktop.h"
#include "corvane/gui/scripted_backend.h"

namespace corvane::cli {

bool TakeWindowOption(const std::vector<std::string>& args, size_t& i, WindowOptions& options) {
  const std::string& arg = args[i];
  if (arg == "--script" && i + 1 < args.size()) {
    options.script = args[++i];
  } else if (arg.rfind("--script=", 0) == 0) {
    options.script = arg.substr(9);
  } else if (arg == "--visible") {
    options.visible = true;
  } else {
    return false;
  }
  return true;
}

std::unique_ptr<gui::Backend> MakeWindowBackend(Context& context, const char* command,
                                                const WindowOptions& options,
                                                gui::ScriptRunner*& runner) {
  runner = nullptr;
  std::optional<gui::Script> script;
  if (options.script) {
    script = gui::ReadScript(*options.script);
    if (!script->error.empty()) {
      std::fprintf(context.err, "corvane %s: %s: %s\n", command, options.script->c_str(),
                   script->error.c_str());
      return nullptr;
    }
  }
  if (options.script && !options.visible) {
    auto headless =
        std::make_unique<gui::ScriptedBackend>(std::move(*script), context.out, context.err);
    runner = &headless->runner();
    return headless;
  }
  std::string why;
  std::unique_ptr<gui::Backend> backend =
      MakeDesktopBackend(std::move(script), context.out, context.err, why);
  if (!backend) {
    std::fprintf(context.err, "corvane %s: %s; give the window a script with --script\n", command,
                 why.c_str());
    return nullptr;
  }
  runner = DesktopScriptRunner(*backend);
  return backend;
}

}  // namespace corvane::cli
