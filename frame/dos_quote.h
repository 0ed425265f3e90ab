// A text as one word of an AmigaDOS command line, whatever it holds.
#pragma once

#include <string>

namespace vendral {

// Always quoted; '*', '"', newlines and escapes written the shell's way.
inline std::string QuotedArgument(const std::string& text) {
  std::string quoted = "\"";
  for (char c : text) {
    switch (c) {
      case '*':
        quoted += "**";
        break;
      case '"':
        quoted += "*\"";
        break;
      case '\n':
        quoted += "*n";
        break;
      case '\x1b':
        quoted += "*e";
        break;
      default:
        quoted += c;
    }
  }
  return quoted + "\"";
}

}  // namespace vendral
