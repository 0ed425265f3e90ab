// A walk over a text as C code: comments, string and character literals and
// preprocessor lines are passed over whole, and what is left, the code, is
// reported: its brackets and the places where a declaration may end.
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

namespace vendral {

namespace code_lexer {

inline bool IsWordChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Past a quoted literal opened at i: the closing quote, a backslash taking
// the character after it; in a preprocessor line the newline ends it too.
inline size_t SkipQuoted(const char* text, size_t length, size_t i, bool inDirective) {
  char quote = text[i++];
  while (i < length && text[i] != quote) {
    if (inDirective && text[i] == '\n') return i;
    if (text[i] == '\\') ++i;
    ++i;
  }
  return i < length ? i + 1 : length;
}

// Whether the quote at i separates digits (0x8000'0000, 1'000'000, as in
// C++14) instead of opening a character literal: the word before it is a
// number. A prefix (u8'x', L'x') is a word, not a number.
inline bool IsDigitSeparator(const char* text, size_t i) {
  constexpr size_t kReach = 64;
  size_t start = i;
  while (start > 0 && i - start < kReach && IsWordChar(text[start - 1])) --start;
  return start < i && text[start] >= '0' && text[start] <= '9';
}

// At the '"' at i: past a C++ raw string literal (R"delim(...)delim", with
// an optional u8, u, U or L in front), or i itself when it opens none.
inline size_t SkipRawString(const char* text, size_t length, size_t i) {
  // The prefix is at most "u8R", and no word goes on before it.
  size_t start = i;
  while (start > 0 && i - start < 4 && IsWordChar(text[start - 1])) --start;
  std::string_view prefix(text + start, i - start);
  if (prefix != "R" && prefix != "u8R" && prefix != "uR" && prefix != "UR" && prefix != "LR") {
    return i;
  }
  size_t open = i + 1;
  while (open < length && open - i <= 17 && text[open] != '(') {
    char c = text[open];
    if (c == ' ' || c == ')' || c == '\\' || c == '\n' || c == '"') return i;
    ++open;
  }
  if (open >= length || text[open] != '(') return i;
  std::string_view delimiter(text + i + 1, open - i - 1);
  size_t need = delimiter.size() + 2;  // ')', the delimiter, '"'
  for (size_t k = open + 1; k + need <= length; ++k) {
    if (text[k] == ')' && std::string_view(text + k + 1, delimiter.size()) == delimiter &&
        text[k + need - 1] == '"') {
      return k + need;
    }
  }
  return length;
}

// Past a block comment whose "/*" is at i.
inline size_t SkipBlockComment(const char* text, size_t length, size_t i) {
  for (i += 2; i + 1 < length;) {
    const void* star = std::memchr(text + i, '*', length - 1 - i);
    if (!star) break;
    i = static_cast<size_t>(static_cast<const char*>(star) - text);
    if (text[i + 1] == '/') return i + 2;
    ++i;
  }
  return length;
}

// To the newline that ends a line comment at i.
inline size_t SkipLineComment(const char* text, size_t length, size_t i) {
  const void* newline = std::memchr(text + i, '\n', length - i);
  return newline ? static_cast<size_t>(static_cast<const char*>(newline) - text) : length;
}

// Whether a character may begin something the code walk reports or passes.
struct Interesting {
  bool table[256] = {};
  constexpr Interesting() {
    for (char c : {'/', '"', '\'', '#', '(', ')', '{', '}', ';'}) {
      table[static_cast<unsigned char>(c)] = true;
    }
  }
};
inline constexpr Interesting kInteresting{};

// To the newline that ends the preprocessor line at i: a backslash before a
// newline (blanks between allowed) continues it; comments and literals in
// it are passed whole, so that a "*/" or quote in them ends nothing.
inline size_t SkipDirectiveLine(const char* text, size_t length, size_t i) {
  char last = 0;  // the last character other than a blank or tab
  while (i < length) {
    char c = text[i];
    if (c == '\n') {
      if (last != '\\') return i;
      last = c;
      ++i;
    } else if (c == '/' && i + 1 < length && text[i + 1] == '*') {
      i = SkipBlockComment(text, length, i);
      last = '/';
    } else if (c == '/' && i + 1 < length && text[i + 1] == '/') {
      return SkipLineComment(text, length, i);
    } else if (c == '"' || c == '\'') {
      i = SkipQuoted(text, length, i, true);
      last = c;
    } else {
      if (c != ' ' && c != '\t') last = c;
      ++i;
    }
  }
  return length;
}

}  // namespace code_lexer

// Walks text[0, length) and tells sink of the code in it:
//   sink.Bracket(i)          a '(', ')', '{' or '}' at i
//   sink.Boundary(i)         a ';' or '}' at i
//   sink.Directive(i, end)   a preprocessor line from its '#' at i to end
// A double quote right after a backslash opens no string, as in the scan.
template <typename Sink>
void LexCode(const char* text, size_t length, Sink& sink) {
  using namespace code_lexer;
  size_t i = 0;
  while (i < length) {
    while (i < length && !kInteresting.table[static_cast<unsigned char>(text[i])]) ++i;
    if (i == length) break;
    switch (text[i]) {
      case '/':
        if (i + 1 < length && text[i + 1] == '*') {
          i = SkipBlockComment(text, length, i);
        } else if (i + 1 < length && text[i + 1] == '/') {
          i = SkipLineComment(text, length, i);
        } else {
          ++i;
        }
        break;
      case '"':
        if (i > 0 && text[i - 1] == '\\') {
          ++i;
        } else if (size_t raw = SkipRawString(text, length, i); raw != i) {
          i = raw;
        } else {
          i = SkipQuoted(text, length, i, false);
        }
        break;
      case '\'':
        i = IsDigitSeparator(text, i) ? i + 1 : SkipQuoted(text, length, i, false);
        break;
      case '#': {
        size_t end = SkipDirectiveLine(text, length, i);
        sink.Directive(i, end);
        i = end;
        break;
      }
      case '(':
      case ')':
      case '{':
        sink.Bracket(i);
        ++i;
        break;
      case '}':
        sink.Bracket(i);
        sink.Boundary(i);
        ++i;
        break;
      case ';':
        sink.Boundary(i);
        ++i;
        break;
      default:
        ++i;
    }
  }
}

}  // namespace vendral
