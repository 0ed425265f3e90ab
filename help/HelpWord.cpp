/*
 * Works on a text and an offset alone and keeps no state between calls. UpdateHelpList asks
 * InsideLiteral first and gives up on a literal; otherwise FindHelpWord cuts out the word at the
 * cursor and, through WordBefore, the object in front of "->" or ".". Offsets past the end are
 * clamped to it.
 */
#include "help/HelpWord.h"

#include "main/GetFunctions/WordSeparator.h"

namespace vendral {

namespace {

bool IsBlankOrEnd(std::string_view text, size_t pos) {
  if (pos >= text.size()) return true;
  char c = text[pos];
  return c == '\0' || c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool IsSeparator(char c) {
  return IsSeparatorChar(static_cast<uint8_t>(c));
}

bool IsIdentifierChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// The run of word characters that begins at pos.
std::string WordFrom(std::string_view text, size_t pos) {
  size_t end = pos;
  while (end < text.size() && text[end] != '\0' && !IsSeparator(text[end])) ++end;
  return std::string(text.substr(pos, end - pos));
}

}  // namespace

// Scans from the start of the text, because whether a quote opens a literal depends on the
// comments and literals before it.
bool InsideLiteral(std::string_view text, size_t cursor) {
  if (cursor > text.size()) cursor = text.size();
  size_t i = 0;
  while (i < cursor) {
    char c = text[i];
    if (c == '/' && i + 1 < cursor && text[i + 1] == '*') {
      size_t end = text.find("*/", i + 2);
      if (end == std::string_view::npos || end + 2 > cursor) return false;
      i = end + 2;
    } else if (c == '/' && i + 1 < cursor && text[i + 1] == '/') {
      size_t end = text.find('\n', i + 2);
      if (end == std::string_view::npos || end >= cursor) return false;
      i = end + 1;
    } else if (c == '"' || c == '\'') {
      // A literal: up to its closing quote or its line's end.
      size_t j = i + 1;
      while (j < cursor && text[j] != c && text[j] != '\n') j += text[j] == '\\' ? 2 : 1;
      // Reaching the cursor without a closing quote means it stands inside: in puts("abc the quote
      // is at 5 and j runs from 6 to the cursor at 9. A backslash steps over two characters, so j
      // can pass the cursor, and a backslash at a line's end carries the literal on to the next
      // line.
      if (j >= cursor) return true;
      i = j + 1;
    } else {
      ++i;
    }
  }
  return false;
}

bool SameName(std::string_view a, std::string_view b, bool caseSensitive) {
  return MatchName(a, b, true, caseSensitive);
}

HelpWord FindHelpWord(std::string_view text, size_t cursor) {
  HelpWord found;
  if (cursor > text.size()) cursor = text.size();
  if (cursor < text.size() && text[cursor] == '(' && cursor > 0) found.call = true;
  // The word is read before the cursor, so that a cursor on a ")" or ","
  // after a word still finds it.
  size_t p = cursor;
  while (p > 0 && IsBlankOrEnd(text, p - 1)) --p;
  size_t start = p;
  while (start > 0 && !IsSeparator(text[start - 1])) --start;
  // For IDOS->Op with the cursor at 8, start is 6, the ">" is at 5 and the "-" at 4, so the object
  // word is read back from 4.
  if (start > 0) {
    size_t separator = start - 1;
    size_t before = std::string_view::npos;
    if (text[separator] == '.') {
      before = separator;
    } else if (text[separator] == '>' && separator > 0 && text[separator - 1] == '-') {
      before = separator - 1;
    }
    if (before != std::string_view::npos) found.memberOf = WordBefore(text, before);
  }
  found.objectWord = found.memberOf;
  found.start = start;
  // Reads on past the cursor, so a cursor in the middle of Open still gives the whole name.
  found.word = start < text.size() ? WordFrom(text, start) : std::string();
  // After a bare IDOS-> the object becomes the word to list; memberOf keeps it too, so the
  // interface is still looked up.
  if (found.word.empty() && IsBlankOrEnd(text, cursor)) {
    found.word = found.objectWord;
    found.objectWord.clear();
    return found;
  }
  size_t end = start + found.word.size();
  if (!found.word.empty() && end < text.size() && text[end] == '(') found.call = true;
  return found;
}

std::string WordBefore(std::string_view text, size_t pos) {
  if (pos > text.size()) pos = text.size();
  size_t end = pos;
  while (end > 0 && IsBlankOrEnd(text, end - 1)) --end;
  size_t start = end;
  while (start > 0 && !IsSeparator(text[start - 1])) --start;
  return std::string(text.substr(start, end - start));
}

bool IsStatementText(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  for (std::string_view keyword : {std::string_view("if"), std::string_view("switch")}) {
    // The keyword is passed as the typed word, making this a prefix test; the next character then
    // rules out longer names such as iface_t.
    if (MatchName(keyword, text.substr(i), false, false) &&
        (i + keyword.size() >= text.size() || !IsIdentifierChar(text[i + keyword.size()]))) {
      return true;
    }
  }
  return false;
}

}  // namespace vendral
