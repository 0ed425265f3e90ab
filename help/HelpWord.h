// The text work of help as you type: whether the cursor is in a literal,
// which word it is on, and how a typed word matches a name.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "frame/latin1_case.h"

namespace vendral {

// Whether the cursor (an offset into text) stands inside a string or
// character literal. Comments, escaped quotes and a quote inside the other
// kind of literal do not count; a literal ends at its line's end.
bool InsideLiteral(std::string_view text, size_t cursor);

// Whether candidate matches the typed word: its first characters over the
// word's length (prefix) or the whole name (whole); case ignored unless
// caseSensitive (the Latin-1 way).
// Inline: the user categories call it for every record of the project on
// every keystroke.
inline bool MatchName(std::string_view word, std::string_view candidate, bool whole,
                      bool caseSensitive) {
  if (whole ? candidate.size() != word.size() : candidate.size() < word.size()) return false;
  for (size_t i = 0; i < word.size(); ++i) {
    unsigned char a = static_cast<unsigned char>(word[i]);
    unsigned char b = static_cast<unsigned char>(candidate[i]);
    if (a != b && (caseSensitive || FoldLatin1(a) != FoldLatin1(b))) return false;
  }
  return true;
}
// Whether two names are equal under the case rule.
bool SameName(std::string_view a, std::string_view b, bool caseSensitive);

// The word the cursor is on, as help as you type reads it.
struct HelpWord {
  std::string word;        // the typed word; empty for none
  size_t start = 0;        // where the typed word begins
  std::string memberOf;    // the word before "->" or "." (the one to look up as an interface)
  std::string objectWord;  // memberOf, unless it became the typed word
  bool call = false;       // the cursor stands on "(", or the word is followed by one
};

// Reads the word at the cursor: from the cursor back over blanks and the
// word's own characters to a separator; "->" or "." there gives the object
// word. A "(" under the cursor or right after the word makes it a call.
// With no word and the cursor on a blank, the object word is taken as the
// typed word.
HelpWord FindHelpWord(std::string_view text, size_t cursor);

// The word that ends at or before pos (blanks before pos passed over);
// empty when a separator comes first.
std::string WordBefore(std::string_view text, size_t pos);

// A prototype or function text that is a statement the scanner took for a
// function: it begins with the keyword "if" or "switch" (case ignored).
bool IsStatementText(std::string_view text);

}  // namespace vendral
