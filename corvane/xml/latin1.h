// The plug-in works in Latin-1; files may come in UTF-8.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "corvane/paths/latin1_case.h"

namespace corvane::xml {

// Decodes UTF-8 in place; characters beyond Latin-1 become '?'. Bytes that
// do not form UTF-8 are kept as they are: files declared UTF-8 are not
// always written in it.
void Utf8ToLatin1(std::string& text);
// The same on length bytes at text; answers the new length.
size_t Utf8ToLatin1(char* text, size_t length);

// Latin-1 letters fold too (0xC0-0xDE to 0xE0-0xFE, except 0xD7). A table
// of the path layer's folding: every attribute lookup folds each byte of a
// name, and a large file has millions of them.
inline constexpr std::array<unsigned char, 256> kFoldTable = [] {
  std::array<unsigned char, 256> table{};
  for (unsigned c = 0; c < table.size(); ++c) {
    table[c] = corvane::dos::ToLowerLatin1(static_cast<unsigned char>(c));
  }
  return table;
}();
inline char FoldCase(char c) {
  return static_cast<char>(kFoldTable[static_cast<unsigned char>(c)]);
}
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
// The same with text ending at its NUL, without measuring it first.
inline bool NameIs(const char* text, std::string_view name) {
  for (char c : name) {
    if (!*text || FoldCase(*text) != FoldCase(c)) return false;
    ++text;
  }
  return *text == '\0';
}

}  // namespace corvane::xml
