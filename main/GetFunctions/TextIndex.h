// What the scan asks about positions again and again, worked out once per
// scan in one pass, so that every answer costs a lookup instead of a walk
// back through the text: line numbers, whether a position lies in a
// comment, and bracket partners.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vendral {

class TextIndex {
 public:
  // Indexes the first length characters of text.
  TextIndex(const char* text, size_t length);

  // The same answer as IsInComment(text, pos).
  bool IsInComment(const char* pos) const;
  // The number of newlines before pos.
  int32_t NewlinesBefore(const char* pos) const;
  // The partner of the '(', ')', '{' or '}' at pos, as the host's
  // FindMatchingBracket finds it; none without one.
  const char* Partner(const char* pos) const;

 private:
  const char* text_;
  size_t length_;
  std::vector<size_t> newlines_;
  // Where a comment opening or closing ends, as IsInComment sees them.
  std::vector<size_t> commentMarks_;
  std::vector<bool> commentOpens_;
  std::vector<size_t> lineComments_;  // where a "//" begins
  std::vector<size_t> brackets_;      // every bracket position, in order
  std::vector<size_t> partners_;      // its partner, or npos
};

}  // namespace vendral
