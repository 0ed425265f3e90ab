/*
 * Holds two registered functions and passes calls on to them. Until SetDesktopBackend is called,
 * making a back end returns null with a reason and asking for a script runner returns null; a
 * later registration replaces the earlier one.
 */
#include "corvane/cli/desktop.h"

namespace corvane::cli {

namespace {

DesktopFactory factory_ = nullptr;
DesktopRunnerOf runnerOf_ = nullptr;

}  // namespace

void SetDesktopBackend(DesktopFactory factory, DesktopRunnerOf runnerOf) {
  factory_ = factory;
  runnerOf_ = runnerOf;
}

std::unique_ptr<gui::Backend> MakeDesktopBackend(std::optional<gui::Script> script, FILE* out,
                                                 FILE* err, std::string& why) {
  if (!factory_) {
    why = "this program has no desktop GUI";
    return nullptr;
  }
  return factory_(std::move(script), out, err, why);
}

gui::ScriptRunner* DesktopScriptRunner(gui::Backend& backend) {
  return runnerOf_ ? runnerOf_(backend) : nullptr;
}

}  // namespace corvane::cli
