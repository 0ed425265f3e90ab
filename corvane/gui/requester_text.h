// Requester texts as people see them: the buttons of "_Yes|_Forget|_No"
// with their shortcuts and answers, and texts without their layout codes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace corvane {

struct ButtonLabel {
  std::string text;    // without the shortcut mark
  char shortcut = 0;   // the letter after '_', or 0
  int32_t answer = 0;  // 1.. from the left, the rightmost 0
};

// "_Yes|_Forget|_No" as the user sees it.
std::vector<ButtonLabel> ParseButtons(const std::string& buttons);
// A requester text without its layout codes ("\ec" centring).
std::string PlainRequesterText(const std::string& text);

}  // namespace corvane
