// Requesters as plain data: every requester shown is kept with its answer.
// Answers come from a scripted queue first, then from the user on a
// terminal, else the rightmost button (0), the cautious choice, with the
// question printed to the error stream.
#pragma once

#include <cstdint>
#include <cstdio>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

namespace corvane {

struct RequesterShown {
  std::string title;
  std::string body;
  std::string buttons;
  int32_t kind = 0;
  int32_t answer = 0;
};

struct ButtonLabel {
  std::string text;    // without the shortcut mark
  char shortcut = 0;   // the letter after '_', or 0
  int32_t answer = 0;  // 1.. from the left, the rightmost 0
};

// "_Yes|_Forget|_No" as the user sees it.
std::vector<ButtonLabel> ParseButtons(const std::string& buttons);
// A requester text without its layout codes ("\ec" centring).
std::string PlainRequesterText(const std::string& text);

class Requesters {
 public:
  void QueueAnswer(int32_t answer);
  // Ask on this terminal when no scripted answer is left.
  void SetTerminal(FILE* in, FILE* out);
  void SetQuiet(bool quiet) { quiet_ = quiet; }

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
};

}  // namespace corvane
