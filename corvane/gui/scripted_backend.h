// The headless back end: windows exist only as data, a script gives their
// input and answers the requesters, and "show" prints their state.
#pragma once

#include "corvane/gui/backend.h"
#include "corvane/gui/script_runner.h"

namespace corvane::gui {

// Requesters, help notes and window input all go through the one runner_, so a single script
// serves them.
class ScriptedBackend : public Backend {
 public:
  // The script is moved on into the runner. This class never closes out or err, so the caller
  // keeps charge of both.
  ScriptedBackend(Script script, FILE* out, FILE* err) : runner_(std::move(script), out, err) {}
  ScriptRunner& runner() { return runner_; }

  bool OpenWindow(ModelWindow& window) override;
  void CloseWindow(ModelWindow& window) override;
  bool WaitInput(ModelWindow& window) override;
  // No drawn copy exists here to bring up to date, so these three have nothing to do.
  void GadgetChanged(ModelWindow&, ModelGadget&, Change) override {}
  void WindowChanged(ModelWindow&) override {}
  void ActivateGadget(ModelWindow&, ModelGadget&) override {}
  int32_t Ask(const RequesterSpec& spec) override { return runner_.Ask(spec); }
  int32_t AskText(const RequesterSpec& spec, std::string& text, size_t size) override {
    return runner_.AskText(spec, text, size);
  }
  bool AskFile(const FileRequestSpec& spec, FileRequestResult& result) override {
    return runner_.AskFile(spec, result);
  }
  int32_t AskChoice(const RequesterSpec& spec, const std::vector<std::string>& choices,
                    int32_t& chosen) override {
    return runner_.AskChoice(spec, choices, chosen);
  }
  void ShowHelp(const std::string& anchor) override { runner_.Note("help " + anchor); }

 private:
  // Held by value, so a reference got from runner() must not outlive the back end.
  ScriptRunner runner_;
};

}  // namespace corvane::gui
