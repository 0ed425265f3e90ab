/*
 * Turns requester strings into what a user reads, by single passes that drop shortcut marks and
 * escape codes.
 */
#include "corvane/gui/requester_text.h"

#include <cctype>

namespace corvane {

std::vector<ButtonLabel> ParseButtons(const std::string& buttons) {
  std::vector<ButtonLabel> labels;
  size_t start = 0;
  while (true) {
    size_t bar = buttons.find('|', start);
    std::string part = buttons.substr(start, bar == std::string::npos ? bar : bar - start);
    ButtonLabel label;
    for (size_t i = 0; i < part.size(); ++i) {
      // Only the mark is skipped; the letter joins the text on the next turn. A '_' at the very
      // end stays as text.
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
    // Three buttons answer 1, 2, 0; a lone button answers 0.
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

}  // namespace corvane
