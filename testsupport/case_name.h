// Test names for tables whose cases are texts: the names CTest shows must be
// readable and gtest allows only letters, digits and underscores.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace testsupport {

// The case's index comes first and keeps two cases apart when they spell
// alike; letters and digits stay; every other character is spelt out as a word.
inline std::string CaseName(std::string_view text, size_t index) {
  static constexpr std::string_view kHex = "0123456789abcdef";
  std::string name = std::to_string(index);
  bool inWord = false;  // the last piece was letters or digits
  auto piece = [&](std::string_view word) {
    name += '_';
    name += word;
    inWord = false;
  };
  for (const char c : text) {
    if (name.size() >= 60) break;
    const unsigned char u = static_cast<unsigned char>(c);
    if ((u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z')) {
      if (!inWord) name += '_';
      name += c;
      inWord = true;
      continue;
    }
    switch (c) {
      case ' ':
        inWord = false;
        break;
      case '\t':
        piece("Tab");
        break;
      case '\n':
        piece("Newline");
        break;
      case '#':
        piece("Hash");
        break;
      case '?':
        piece("Query");
        break;
      case '*':
        piece("Star");
        break;
      case '%':
        piece("Percent");
        break;
      case '(':
        piece("Open");
        break;
      case ')':
        piece("Close");
        break;
      case '[':
        piece("Lbracket");
        break;
      case ']':
        piece("Rbracket");
        break;
      case '{':
        piece("Lbrace");
        break;
      case '}':
        piece("Rbrace");
        break;
      case '|':
        piece("Bar");
        break;
      case '~':
        piece("Tilde");
        break;
      case '-':
        piece("Dash");
        break;
      case '\'':
        piece("Tick");
        break;
      case '"':
        piece("Quote");
        break;
      case '.':
        piece("Dot");
        break;
      case ',':
        piece("Comma");
        break;
      case ':':
        piece("Colon");
        break;
      case ';':
        piece("Semicolon");
        break;
      case '/':
        piece("Slash");
        break;
      case '\\':
        piece("Backslash");
        break;
      case '<':
        piece("Less");
        break;
      case '>':
        piece("Greater");
        break;
      case '=':
        piece("Equals");
        break;
      case '+':
        piece("Plus");
        break;
      case '$':
        piece("Dollar");
        break;
      case '`':
        piece("Backtick");
        break;
      case '&':
        piece("Amp");
        break;
      case '!':
        piece("Bang");
        break;
      case '@':
        piece("At");
        break;
      case '^':
        piece("Caret");
        break;
      case '_':
        piece("Underscore");
        break;
      default:
        piece(std::string{'x', kHex[u >> 4], kHex[u & 15]});
        break;
    }
  }
  return name;
}

}  // namespace testsupport
