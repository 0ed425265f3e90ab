// Writing for people and for programs: Latin-1 texts turned into UTF-8,
// JSON strings, and colours only on a terminal that wants them.
#pragma once

#include <cstdio>
#include <string>

namespace corvane::cli {

std::string Latin1ToUtf8(const std::string& text);
// A JSON string literal of a Latin-1 text, quotes included.
std::string JsonString(const std::string& latin1);
void AppendJsonString(std::string& out, const std::string& latin1);
// A text on one line for people: control characters shown as \n, \t, \r,
// \e or \xNN.
std::string Visible(const std::string& latin1);
// The same for names and values, with a backslash shown doubled, so that
// two different names never look alike.
std::string VisibleName(const std::string& latin1);

enum class Colour { kNone, kBold, kDim, kRed, kYellow, kGreen, kCyan };

// Colours go to a terminal only, never with NO_COLOR set or --no-color.
class Style {
 public:
  Style(FILE* stream, bool allowed);
  bool enabled() const { return enabled_; }
  std::string Paint(const std::string& text, Colour colour) const;

 private:
  bool enabled_;
};

}  // namespace corvane::cli
