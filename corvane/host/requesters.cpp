/*
 * Answers questions from the first source available and records each one with its answer. Ask
 * holds the one mutex that guards the queue, the sources and the record for its whole run,
 * including the wait for a user. Other locking methods therefore block until the answer is there,
 * and a back end must not call them from within its own Ask.
 */
#include "corvane/host/requesters.h"

#include <strings.h>
#include <cctype>

#include <cstdlib>

#include "corvane/gui/backend.h"

namespace corvane {

void Requesters::QueueAnswer(int32_t answer) {
  std::lock_guard lock(mutex_);
  scripted_.push_back(answer);
}

void Requesters::SetBackend(gui::Backend* backend) {
  std::lock_guard lock(mutex_);
  backend_ = backend;
}

void Requesters::SetTerminal(FILE* in, FILE* out) {
  std::lock_guard lock(mutex_);
  in_ = in;
  out_ = out;
}

void Requesters::Describe(FILE* out, const RequesterShown& shown,
                          const std::vector<ButtonLabel>& labels) {
  std::fprintf(out, "[%s] %s\n", PlainRequesterText(shown.title).c_str(),
               PlainRequesterText(shown.body).c_str());
  for (const ButtonLabel& label : labels) {
    std::fprintf(out, "  %d) %s", label.answer, label.text.c_str());
  }
  std::fprintf(out, "\n");
}

int32_t Requesters::AskTerminal(const std::vector<ButtonLabel>& labels) {
  char line[256];
  while (true) {
    std::fprintf(out_, "? ");
    std::fflush(out_);
    // End of input or a read error counts as 0, which also keeps the loop from running forever on
    // a closed terminal.
    if (!std::fgets(line, sizeof line, in_)) return 0;
    std::string answer(line);
    while (!answer.empty() && std::isspace(static_cast<unsigned char>(answer.back()))) {
      answer.pop_back();
    }
    // Plain Enter is enough when there is just one button; with several it matches nothing and the
    // prompt comes again.
    if (answer.empty() && labels.size() == 1) return 0;
    for (const ButtonLabel& label : labels) {
      if (answer == std::to_string(label.answer)) return label.answer;
      // Only the typed letter is lowered, so label.shortcut has to be lower case already.
      if (answer.size() == 1 && label.shortcut &&
          std::tolower(static_cast<unsigned char>(answer[0])) == label.shortcut) {
        return label.answer;
      }
      if (strcasecmp(answer.c_str(), label.text.c_str()) == 0) return label.answer;
    }
  }
}

int32_t Requesters::Ask(const std::string& title, const std::string& body,
                        const std::string& buttons, int32_t kind) {
  std::lock_guard lock(mutex_);
  RequesterShown shown{title, body, buttons, kind, 0};
  std::vector<ButtonLabel> labels = ParseButtons(buttons);
  if (!scripted_.empty()) {
    shown.answer = scripted_.front();
    scripted_.pop_front();
  } else if (backend_) {
    shown.answer = backend_->Ask(gui::RequesterSpec{title, body, buttons, kind, nullptr});
  } else if (in_ && out_) {
    Describe(out_, shown, labels);
    shown.answer = AskTerminal(labels);
  } else {
    shown.answer = 0;
    if (!quiet_) {
      Describe(stderr, shown, labels);
      // Relies on ParseButtons having returned at least one label; the last one is the rightmost
      // button, which 0 stands for.
      std::fprintf(stderr, "  -> %s (not interactive)\n", labels.back().text.c_str());
    }
  }
  // Recorded after the answer is known, so Shown does not return a question still waiting.
  shown_.push_back(shown);
  return shown.answer;
}

std::vector<RequesterShown> Requesters::Shown() const {
  std::lock_guard lock(mutex_);
  return shown_;
}

void Requesters::ClearShown() {
  std::lock_guard lock(mutex_);
  shown_.clear();
}

}  // namespace corvane
