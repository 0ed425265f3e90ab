// Follows a script on the windows it is given: each step acts as the user
// would (pressing, ticking, typing, choosing, selecting, keys, the menu,
// the close gadget), prints what it is asked to show, and answers the
// requesters opened meanwhile. A display, when there is one, is told of
// every change so that the screen follows.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "corvane/gui/backend.h"
#include "corvane/gui/script.h"

namespace corvane::gui {

// What shows the windows a script drives; none for a headless run.
class ScriptDisplay {
 public:
  virtual ~ScriptDisplay() = default;
  virtual void Show(ModelWindow& window, ModelGadget& gadget, Change change) = 0;
  // Writes a picture of the window (its shown page) to a PNG file.
  virtual bool Screenshot(ModelWindow& window, const std::string& path, std::string& error) = 0;
};

class ScriptRunner {
 public:
  ScriptRunner(Script script, FILE* out, FILE* err);

  void SetDisplay(ScriptDisplay* display) { display_ = display; }
  // Steps until one gave the window input; once the script has ended, the
  // window is closed (its close gadget).
  void Drive(ModelWindow& window);

  int32_t Ask(const RequesterSpec& spec);
  int32_t AskText(const RequesterSpec& spec, std::string& text, size_t size);
  bool AskFile(const FileRequestSpec& spec, FileRequestResult& result);
  int32_t AskChoice(const RequesterSpec& spec, const std::vector<std::string>& choices,
                    int32_t& chosen);
  void Note(const std::string& text);

  // A step could not be followed (its reason was printed); the rest of the
  // script was dropped.
  bool failed() const { return failed_; }
  bool ended() const { return next_ >= script_.steps.size(); }

 private:
  // True when the step gave the window input.
  bool Step(ModelWindow& window, const ScriptStep& step);
  bool Fail(const ScriptStep& step, const std::string& why);
  ModelGadget* Find(ModelWindow& window, const ScriptStep& step, const std::string& ref);
  bool Usable(ModelWindow& window, ModelGadget& gadget, const ScriptStep& step);
  void Changed(ModelWindow& window, ModelGadget& gadget, Change change);
  const ScriptStep* TakeAnswer(const char* what);
  int32_t Button(const RequesterSpec& spec, const ScriptStep* step, size_t arg);
  void PrintRequester(const char* kind, const RequesterSpec& spec);

  Script script_;
  size_t next_ = 0;
  FILE* out_;
  FILE* err_;
  ScriptDisplay* display_ = nullptr;
  bool failed_ = false;
  int closesAfterEnd_ = 0;
};

}  // namespace corvane::gui
