// Requesters as plain data: every requester shown is kept with its answer.
// Answers come from a queue of answers first, then from the GUI back end
// when the host has one (a script or the desktop), then from the user on a
// terminal, else the rightmost button (0), the cautious choice, with the
// question printed to the error stream.
#pragma once

#include <cstdint>
#include <cstdio>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "corvane/gui/requester_text.h"

namespace corvane {

namespace gui {
class Backend;
}

struct RequesterShown {
  std::string title;
  std::string body;
  std::string buttons;
  int32_t kind = 0;
  int32_t answer = 0;
};

class Requesters {
 public:
  void QueueAnswer(int32_t answer);
  // Ask on this terminal when no scripted answer is left.
  void SetTerminal(FILE* in, FILE* out);
  void SetQuiet(bool quiet) { quiet_ = quiet; }
  void SetBackend(gui::Backend* backend);
  gui::Backend* backend() const { return backend_; }
  // On a terminal without a back end, texts and paths are asked there too.
  FILE* terminalIn() const { return in_; }
  FILE* terminalOut() const { return out_; }

  int32_t Ask(const std::string& title, const std::string& body, const std::string& buttons,
              int32_t kind);

  std::vector<RequesterShown> Shown() const;
  void ClearShown();

 private:
  int32_t AskTerminal(const std::vector<ButtonLabel>& labels);
  void Describe(FILE* out, const RequesterShown& shown, const std::vector<ButtonLabel>& labels);

  mutable std::mutex mutex_;
  std::deque<int32_t> scripted_;
  std::vector<RequesterShown> shown_;
  FILE* in_ = nullptr;
  FILE* out_ = nullptr;
  bool quiet_ = false;
  gui::Backend* backend_ = nullptr;
};

}  // namespace corvane
