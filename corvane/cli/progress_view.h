// The host's progress window drawn on the error stream: on a terminal a bar
// redrawn in place; elsewhere one line when it opens and one when it closes.
#pragma once

#include <chrono>
#include <cstdio>
#include <string>

#include "corvane/cli/text_out.h"
#include "corvane/host/dialogs.h"

namespace corvane::cli {

class ProgressView {
 public:
  ProgressView(FILE* stream, bool colourAllowed);
  // Draws the windows of these dialogs from now on, until the view goes.
  void Attach(Dialogs& dialogs);
  ~ProgressView();
  ProgressView(const ProgressView&) = delete;
  ProgressView& operator=(const ProgressView&) = delete;

 private:
  void Show(const ProgressWindow& window, ProgressEvent event);
  void Draw(const ProgressWindow& window);

  FILE* stream_;
  bool terminal_;
  Style style_;
  Dialogs* dialogs_ = nullptr;
  std::chrono::steady_clock::time_point lastDrawn_{};
  bool lineOpen_ = false;
};

// The first line of a window text that holds anything.
std::string FirstTextLine(const std::string& text);

}  // namespace corvane::cli
