#include "corvane/host/requesters.h"

#include <strings.h>
#include <cctype>

#include <cstdlib>

namespace corvane {

std::vector<ButtonLabel> ParseButtons(const std::string& buttons) {
  std::vector<ButtonLabel> labels;
  size_t start = 0;
  while (true) {
    size_t bar = buttons.find('|', start);
    std::string part = buttons.substr(start, bar == std::string::npos ? bar : bar - start);
    ButtonLabel label;
    for (size_t i = 0; i < part.size(); ++i) {
      if (part[i] == '_' && i + 1 < part.size()) {
        label.shortcut = static_cast<char>(std::tolower(static_cast<unsigned char>(part[i + 1])));
        continue;
      }
      label.text += part[i];
    }
    labels.push_back(label);
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  for (size_t i = 0; i < labels.size(); ++i) {
    labels[i].answer = i + 1 == labels.size() ? 0 : static_cast<int32_t>(i + 1);
  }
  return labels;
}

std::string PlainRequesterText(const std::string& text) {
  std::string plain;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\x1b') {
      if (i + 1 < text.size()) ++i;  // "\ec" and its kin
      continue;
    }
    plain += text[i];
  }
  return plain;
}

void Requesters::QueueAnswer(int32_t answer) {
  std::lock_guard lock(mutex_);
  scripted_.push_back(answer);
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
    if (!std::fgets(line, sizeof line, in_)) return 0;
    std::string answer(line);
    while (!answer.empty() && std::isspace(static_cast<unsigned char>(answer.back()))) {
      answer.pop_back();
    }
    if (answer.empty() && labels.size() == 1) return 0;
    for (const ButtonLabel& label : labels) {
      if (answer == std::to_string(label.answer)) return label.answer;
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
  } else if (in_ && out_) {
    Describe(out_, shown, labels);
    shown.answer = AskTerminal(labels);
  } else {
    shown.answer = 0;
    if (!quiet_) {
      Describe(stderr, shown, labels);
      std::fprintf(stderr, "  -> %s (not interactive)\n", labels.back().text.c_str());
    }
  }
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
