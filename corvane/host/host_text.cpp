// The host's text operations.
#include <algorithm>
#include <climits>

#include "corvane/host/host_library.h"
#include "corvane/paths/latin1_case.h"

namespace corvane {

namespace {

bool IsWhite(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

bool IsWordChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

}  // namespace

// Tries each position of haystack in turn, comparing with both sides folded to Latin-1 upper case.
// The test for a finished needle comes before the test for the end of haystack, so an empty needle
// matches at once, even in an empty text. The casts to unsigned char keep bytes above 0x7F from
// turning negative.
const char* HostLibrary::StrIStr(const char* haystack, const char* needle) {
  if (!haystack || !needle) return nullptr;
  for (const char* start = haystack;; ++start) {
    const char* h = start;
    const char* n = needle;
    while (*n && dos::ToUpperLatin1(static_cast<unsigned char>(*h)) ==
                     dos::ToUpperLatin1(static_cast<unsigned char>(*n))) {
      ++h;
      ++n;
    }
    if (!*n) return start;
    if (!*start) return nullptr;
  }
}

// Each newline passed adds one to *line; a null line only turns the counting off. The terminator
// is not white, so the loop cannot run past the end.
const char* HostLibrary::SkipWhite(const char* pos, int32_t* line) {
  if (!pos) return nullptr;
  for (; IsWhite(*pos); ++pos) {
    if (*pos == '\n' && line) ++*line;
  }
  return pos;
}

// Counts into a local first, so *line stays as it was when only white space is left and the answer
// is null.
const char* HostLibrary::SkipWhiteOrNull(const char* pos, int32_t* line) {
  int32_t passed = 0;
  pos = SkipWhite(pos, &passed);
  if (!pos || !*pos) return nullptr;
  if (line) *line += passed;
  return pos;
}

// Looks at pos itself first and answers the last non-white character at or before it. The check
// against start comes before the step back, so p never leaves the text. *line is lowered only when
// a character is found.
const char* HostLibrary::SkipWhiteBack(const char* start, const char* pos, int32_t* line) {
  if (!start || !pos || pos < start) return nullptr;
  int32_t passed = 0;
  for (const char* p = pos;; --p) {
    if (!IsWhite(*p)) {
      if (line) *line -= passed;
      return p;
    }
    if (*p == '\n') ++passed;
    if (p == start) return nullptr;
  }
}

// Counts nesting of one bracket kind only: in "(a(b)c)" from the first bracket, depth runs 1, 2,
// 1, 0 and the last one is the answer. Other kinds are passed over, and brackets inside quotes or
// comments count like the rest. start is needed only for a backward search from a closing bracket.
// *line changes only on success.
const char* HostLibrary::FindMatchingBracket(const char* start, const char* pos, int32_t* line) {
  if (!pos) return nullptr;
  char open = *pos;
  char close = 0;
  bool forward = true;
  switch (open) {
    case '(':
      close = ')';
      break;
    case '[':
      close = ']';
      break;
    case '{':
      close = '}';
      break;
    case ')':
      close = '(';
      forward = false;
      break;
    case ']':
      close = '[';
      forward = false;
      break;
    case '}':
      close = '{';
      forward = false;
      break;
    default:
      return nullptr;
  }
  // The bracket at pos is read by the loop too and brings depth to 1, so zero is first reached at
  // its partner.
  int32_t depth = 0;
  int32_t passed = 0;
  if (forward) {
    for (const char* p = pos; *p; ++p) {
      if (*p == open) {
        ++depth;
      } else if (*p == close) {
        if (--depth == 0) {
          if (line) *line += passed;
          return p;
        }
      } else if (*p == '\n') {
        ++passed;
      }
    }
    return nullptr;
  }
  if (!start || pos < start) return nullptr;
  for (const char* p = pos;; --p) {
    if (*p == open) {
      ++depth;
    } else if (*p == close) {
      if (--depth == 0) {
        if (line) *line -= passed;
        return p;
      }
    } else if (*p == '\n') {
      ++passed;
    }
    if (p == start) return nullptr;
  }
}

// An n of 0 means the whole text; otherwise at most n characters are looked at, and a negative n
// counts nothing. The terminator is tested first, so n may exceed the length.
int32_t HostLibrary::CountChar(const char* text, char ch, int32_t n) {
  if (!text) return 0;
  int32_t count = 0;
  for (int32_t i = 0; text[i] && (n == 0 || i < n); ++i) {
    if (text[i] == ch) ++count;
  }
  return count;
}

// Replacing with the null character acts as it would on a C string: the text ends at the first
// match. "a,b,c" with ',' becomes "a".
void HostLibrary::ReplaceChars(std::string& text, char from, char to) {
  if (to == '\0') {
    size_t at = text.find(from);
    if (at != std::string::npos) text.resize(at);
    return;
  }
  for (char& c : text) {
    if (c == from) c = to;
  }
}

// Cuts everything below 0x21, so control characters go as well as spaces. The unsigned cast keeps
// Latin-1 letters, which would be negative in a signed char.
void HostLibrary::StripTrailing(std::string& text) {
  while (!text.empty() && static_cast<unsigned char>(text.back()) < 0x21) text.pop_back();
}

// size counts the terminator of a C buffer, so at most size - 1 characters are copied: "hello"
// with size 5 gives "hell". dst is emptied first, even for a null src.
int32_t HostLibrary::CopyUntilChar(const char* src, std::string& dst, char ch, int32_t size) {
  dst.clear();
  if (!src) return 0;
  for (const char* p = src; *p && *p != ch && static_cast<int32_t>(dst.size()) < size - 1; ++p) {
    dst += *p;
  }
  return static_cast<int32_t>(dst.size());
}

void HostLibrary::DeleteChar(std::string& text, int32_t size, int32_t pos) {
  if (pos < 0 || pos >= size || static_cast<size_t>(pos) >= text.size()) return;
  text.erase(static_cast<size_t>(pos), 1);
}

// A position past the end appends. The result is then cut to size - 1 characters: "XY" put into
// "abcd" at 1 with size 6 makes "aXYbcd", kept as "aXYbc".
void HostLibrary::InsertString(std::string& text, int32_t size, const char* str, int32_t pos) {
  if (!str || size <= 0 || pos < 0) return;
  size_t at = std::min(static_cast<size_t>(pos), text.size());
  text.insert(at, str);
  if (text.size() > static_cast<size_t>(size - 1)) text.resize(static_cast<size_t>(size - 1));
}

std::string HostLibrary::GetWordAt(const char* pos) {
  std::string word;
  CopyWord(pos, word, INT32_MAX);
  return word;
}

// Copies forward from pos only, so a pos in the middle of a word gives its tail, and one on a
// non-word character gives an empty dst. Letters beyond ASCII end the word.
int32_t HostLibrary::CopyWord(const char* pos, std::string& dst, int32_t size) {
  dst.clear();
  if (!pos) return 0;
  for (const char* p = pos; IsWordChar(*p) && static_cast<int32_t>(dst.size()) < size - 1; ++p) {
    dst += *p;
  }
  return static_cast<int32_t>(dst.size());
}

// Ends at white space, not at the first non-word character as CopyWord does: in "foo-bar baz" this
// answers the space after "bar", where CopyWord takes just "foo".
const char* HostLibrary::FindWordEnd(const char* pos) {
  if (!pos) return nullptr;
  const char* p = pos;
  while (*p && *p != ' ' && *p != '\t' && *p != '\n' && *p != '\r' && *p != '\f' && *p != '\v') ++p;
  return p;
}

}  // namespace corvane
