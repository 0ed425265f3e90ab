/*
 * Keeps progress, options and list windows as records and reports progress and list windows to
 * observers. A progress window goes from Open through Set and CheckCancel to Close; after that the
 * calls ignore it, though its record stays. AskCheckBoxes takes its answer from the scripted queue
 * first, then from the terminal, and otherwise answers 0.
 */
#include "corvane/host/dialogs.h"

#include <cctype>
#include <cstdlib>

#include "corvane/host/requesters.h"

namespace corvane {

namespace {

std::string Text(const char* text) {
  return text ? text : "";
}

// A label as the user sees it: without the shortcut mark.
std::string PlainLabel(const std::string& label) {
  std::string plain;
  for (size_t i = 0; i < label.size(); ++i) {
    // Each mark is dropped, not just the first, so "_Save" becomes "Save"; a '_' at the very end
    // stays.
    if (label[i] == '_' && i + 1 < label.size()) continue;
    plain += label[i];
  }
  return plain;
}

std::string Trimmed(std::string text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
  size_t start = 0;
  while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start]))) ++start;
  return text.substr(start);
}

// Numbers toggle their boxes; an empty line answers the first button, "q"
// or the end of input the last.
int32_t AskOnTerminal(FILE* in, FILE* out, const CheckBoxesShown& shown, std::vector<bool>& ticks) {
  std::vector<ButtonLabel> buttons = ParseButtons(shown.buttons);
  std::fprintf(out, "[%s] %s\n", PlainRequesterText(shown.title).c_str(),
               PlainRequesterText(shown.body).c_str());
  for (;;) {
    for (size_t i = 0; i < ticks.size(); ++i) {
      std::fprintf(out, "  %zu) [%c] %s\n", i + 1, ticks[i] ? 'x' : ' ',
                   PlainLabel(shown.items[i].cb_Label).c_str());
    }
    std::fprintf(
        out, "Numbers tick or untick; an empty line is \"%s\", \"q\" or end of input \"%s\".\n> ",
        buttons.front().text.c_str(), buttons.back().text.c_str());
    std::fflush(out);
    char line[256];
    if (!std::fgets(line, sizeof line, in)) return buttons.back().answer;
    std::string answer = Trimmed(line);
    if (answer.empty()) return buttons.front().answer;
    if (answer == "q" || answer == "Q") return buttons.back().answer;
    // Reads the numbers one after another: "1,3" toggles boxes 1 and 3, and "2 2" toggles box 2
    // twice, leaving it as it was. Numbers without a box are ignored, and the list is then shown
    // again.
    for (size_t at = 0; at < answer.size();) {
      char* end = nullptr;
      unsigned long number = std::strtoul(answer.c_str() + at, &end, 10);
      if (end == answer.c_str() + at) {
        // No number starts here, so step over one character; without this the loop would not end.
        ++at;
        continue;
      }
      if (number >= 1 && number <= ticks.size()) ticks[number - 1] = !ticks[number - 1];
      at = static_cast<size_t>(end - answer.c_str());
    }
  }
}

}  // namespace

ProgressWindow* Dialogs::Open(const char* screen, const char* text, const char* secondLine,
                              uint32_t max, const char* cancelButton) {
  // A deque does not move its elements when it grows at the end, so the returned pointer stays
  // good while later windows open.
  ProgressWindow& window = windows_.emplace_back();
  window.pw_Screen = Text(screen);
  window.pw_Text = Text(text);
  window.pw_SecondLine = Text(secondLine);
  window.pw_CancelButton = Text(cancelButton);
  window.pw_Max = max;
  if (progressObserver_) progressObserver_(window, ProgressEvent::kOpened);
  return &window;
}

void Dialogs::Set(ProgressWindow* window, uint32_t value, const char* secondLine) {
  if (!window || !window->pw_Open) return;
  window->pw_Value = value;
  // A null second line keeps the one already shown.
  if (secondLine) window->pw_SecondLine = secondLine;
  if (progressObserver_) progressObserver_(*window, ProgressEvent::kMoved);
}

int32_t Dialogs::CheckCancel(ProgressWindow* window) {
  if (!window || !window->pw_Open || window->pw_CancelButton.empty()) return PROGRESS_GOING;
  // Only looks at an open window with a cancel button count. After 4 looks, CancelProgressAt(2)
  // sets cancelAt_ to 6: look 5 goes on, look 6 cancels, and so does any later look until
  // cancelAt_ is set anew.
  ++looks_;
  // Once cancelled, a window stays so, and the cancel source is left alone for the next one.
  if (!window->pw_Cancelled) {
    bool pressed = cancelAt_ > 0 && looks_ >= cancelAt_;
    // exchange takes the press and clears it in one step, so one press cancels one window.
    if (cancelSource_ && cancelSource_->exchange(false)) pressed = true;
    window->pw_Cancelled = pressed;
  }
  return window->pw_Cancelled ? PROGRESS_CANCELLED : PROGRESS_GOING;
}

void Dialogs::Close(ProgressWindow* window) {
  if (!window || !window->pw_Open) return;
  // The record is marked and not erased, so a late Set or Close with the same pointer finds it
  // closed and does nothing.
  window->pw_Open = false;
  if (progressObserver_) progressObserver_(*window, ProgressEvent::kClosed);
}

void Dialogs::SetTerminal(FILE* in, FILE* out) {
  in_ = in;
  out_ = out;
}

int32_t Dialogs::AskCheckBoxes(const char* windowId, const char* title, const char* body,
                               std::vector<CheckBoxItem>& items, const char* buttons) {
  CheckBoxesShown shown;
  shown.windowId = Text(windowId);
  shown.title = Text(title);
  shown.body = Text(body);
  shown.buttons = Text(buttons);
  shown.items = items;
  std::vector<bool> ticks;
  for (const CheckBoxItem& item : items) ticks.push_back(item.cb_Checked);

  int32_t answer = 0;
  if (!checkAnswers_.empty()) {
    CheckBoxesAnswer scripted = checkAnswers_.front();
    checkAnswers_.pop_front();
    answer = scripted.button;
    if (scripted.ticks) {
      for (size_t i = 0; i < ticks.size(); ++i) {
        // Boxes beyond the scripted ticks are unticked: {true} for three boxes leaves only the
        // first ticked.
        ticks[i] = i < scripted.ticks->size() && (*scripted.ticks)[i];
      }
    }
  } else if (in_ && out_ && !items.empty()) {
    answer = AskOnTerminal(in_, out_, shown, ticks);
  }
  // With answer 0 the caller's boxes stay as offered, even if ticks were toggled before.
  if (answer != 0) {
    for (size_t i = 0; i < items.size(); ++i) items[i].cb_Checked = ticks[i];
  }
  shown.answer = answer;
  shown.chosen = items;
  checkShown_.push_back(std::move(shown));
  return answer;
}

void Dialogs::ShowTextList(const char* title, const char* image, const char* text,
                           const NodeList& lines) {
  TextListShown shown;
  shown.title = Text(title);
  shown.image = Text(image);
  shown.text = Text(text);
  for (const ListNode& node : lines) shown.lines.emplace_back(node.Text(), node.ln_Pen);
  textLists_.push_back(std::move(shown));
  // shown has been moved from, so the observer gets the stored entry. That reference may go bad
  // when the vector next grows.
  if (textListObserver_) textListObserver_(textLists_.back());
}

}  // namespace corvane
