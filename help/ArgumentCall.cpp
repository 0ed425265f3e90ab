#include "help/ArgumentCall.h"

#include <vector>

#include "help/HelpWord.h"

namespace vendral {

namespace {

// The characters that may stand between a call's "(" and the cursor.
bool KeepsWalking(char c) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
  switch (c) {
    case ' ':
    case '\t':
    case '\n':
    case '\r':
    case '\'':
    case '\\':
    case ',':
    case '(':
    case ')':
    case '-':
    case '+':
    case '>':
    case '_':
    case '&':
    case '*':
    case '[':
    case ']':
    case '"':
    case '/':
    case '~':
    case '.':
    case '|':
    case '?':
    case ':':
    case '<':
      return true;
    default:
      return false;
  }
}

struct Span {
  size_t begin;
  size_t end;  // one past
};

// Comments and literals between start and cursor, in order; one still open
// at the cursor ends there.
std::vector<Span> SkippedSpans(std::string_view text, size_t start, size_t cursor) {
  std::vector<Span> spans;
  size_t i = start;
  while (i < cursor) {
    char c = text[i];
    size_t end = i;
    if (c == '/' && i + 1 < cursor && text[i + 1] == '*') {
      size_t close = text.find("*/", i + 2);
      end = close == std::string_view::npos ? cursor : close + 2;
    } else if (c == '/' && i + 1 < cursor && text[i + 1] == '/') {
      size_t close = text.find('\n', i + 2);
      end = close == std::string_view::npos ? cursor : close;
    } else if (c == '"' || c == '\'') {
      size_t j = i + 1;
      while (j < cursor && text[j] != c && text[j] != '\n') j += text[j] == '\\' ? 2 : 1;
      end = j < cursor && text[j] == c ? j + 1 : j;
    } else {
      ++i;
      continue;
    }
    if (end > cursor) end = cursor;
    spans.push_back({i, end});
    i = end > i ? end : i + 1;
  }
  return spans;
}

}  // namespace

ArgumentCall FindArgumentCall(std::string_view text, size_t start, size_t cursor) {
  ArgumentCall call;
  if (cursor > text.size()) cursor = text.size();
  if (start > cursor) return call;
  std::vector<Span> spans = SkippedSpans(text, start, cursor);
  int32_t argument = 1;
  int32_t depth = 0;
  size_t pos = cursor;
  while (pos > start) {
    size_t at = pos - 1;
    if (!spans.empty() && at < spans.back().end) {
      if (at >= spans.back().begin) {
        pos = spans.back().begin;
        spans.pop_back();
        continue;
      }
      spans.pop_back();
      continue;
    }
    char c = text[at];
    if (!KeepsWalking(c)) return call;
    if (c == ')') {
      ++depth;
    } else if (c == ',' && depth == 0) {
      ++argument;
    } else if (c == '(') {
      if (depth == 0) {
        call.open = at;
        call.argument = argument;
        call.function = WordBefore(text, at);
        call.found = !call.function.empty();
        return call;
      }
      --depth;
    }
    pos = at;
  }
  return call;
}

}  // namespace vendral
