// The host's progress window, options window and list window, kept as
// plain data. Whoever shows them (the command line, a test) watches them
// through observers; answers come from a scripted queue, then from the user
// on a terminal.
#pragma once

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/services/window_services.h"

// The progress window as it stands.
struct ProgressWindow {
  std::string pw_Screen;
  std::string pw_Text;
  std::string pw_SecondLine;
  std::string pw_CancelButton;  // empty: no cancel button
  uint32_t pw_Max = 0;
  uint32_t pw_Value = 0;
  bool pw_Cancelled = false;  // the cancel button was pressed
  bool pw_Open = true;
};

namespace corvane {

enum class ProgressEvent { kOpened, kMoved, kClosed };
using ProgressObserver = std::function<void(const ProgressWindow&, ProgressEvent)>;

// An options window as it was shown, with its answer.
struct CheckBoxesShown {
  std::string windowId;
  std::string title;
  std::string body;
  std::string buttons;
  std::vector<CheckBoxItem> items;   // as offered
  std::vector<CheckBoxItem> chosen;  // as answered
  int32_t answer = 0;
};

// A scripted answer: the button, and the boxes ticked (all of them, in
// order) or, without, the boxes as offered.
struct CheckBoxesAnswer {
  int32_t button = 1;
  std::optional<std::vector<bool>> ticks;
};

// A list window as it was shown.
struct TextListShown {
  std::string title;
  std::string image;
  std::string text;
  std::vector<std::pair<std::string, int32_t>> lines;  // text and pen
};

class Dialogs {
 public:
  // --- progress ---
  ProgressWindow* Open(const char* screen, const char* text, const char* secondLine, uint32_t max,
                       const char* cancelButton);
  void Set(ProgressWindow* window, uint32_t value, const char* secondLine);
  int32_t CheckCancel(ProgressWindow* window);
  void Close(ProgressWindow* window);
  void SetProgressObserver(ProgressObserver observer) { progressObserver_ = std::move(observer); }
  // Pressing Cancel from outside, for instance from a signal handler: the
  // next look at a window with a cancel button sees it pressed.
  void SetCancelSource(std::atomic<bool>* source) { cancelSource_ = source; }
  // Scripted: the cancel button counts as pressed from the given look on
  // (1 = the next CheckProgressCancel).
  void CancelProgressAt(int32_t look) { cancelAt_ = looks_ + look; }
  // Every progress window opened so far, in order.
  const std::deque<ProgressWindow>& progressWindows() const { return windows_; }

  // --- options window ---
  int32_t AskCheckBoxes(const char* windowId, const char* title, const char* body,
                        std::vector<CheckBoxItem>& items, const char* buttons);
  void QueueCheckBoxesAnswer(CheckBoxesAnswer answer) { checkAnswers_.push_back(answer); }
  void SetTerminal(FILE* in, FILE* out);
  const std::vector<CheckBoxesShown>& checkBoxesShown() const { return checkShown_; }

  // --- list window ---
  void ShowTextList(const char* title, const char* image, const char* text, const NodeList& lines);
  void SetTextListObserver(std::function<void(const TextListShown&)> observer) {
    textListObserver_ = std::move(observer);
  }
  const std::vector<TextListShown>& textListsShown() const { return textLists_; }

 private:
  std::deque<ProgressWindow> windows_;  // stable addresses
  ProgressObserver progressObserver_;
  std::atomic<bool>* cancelSource_ = nullptr;
  int32_t cancelAt_ = 0;
  int32_t looks_ = 0;

  std::deque<CheckBoxesAnswer> checkAnswers_;
  std::vector<CheckBoxesShown> checkShown_;
  FILE* in_ = nullptr;
  FILE* out_ = nullptr;

  std::vector<TextListShown> textLists_;
  std::function<void(const TextListShown&)> textListObserver_;
};

}  // namespace corvane
