// What the scan asks about positions again and again, worked out once per
// scan in one pass, so that every answer costs a lookup instead of a walk
// through the text: line numbers, the partners of the code's brackets, and
// where the declaration around a position begins.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vendral {

class TextIndex {
 public:
  // Indexes the first length characters of text (at most 4 GiB of them).
  TextIndex(const char* text, size_t length);

  // The number of newlines before pos.
  int32_t NewlinesBefore(const char* pos) const;
  // Whether pos holds a bracket of the code: not in a comment, a string or
  // character literal, or a preprocessor line.
  bool IsCodeBracket(const char* pos) const;
  // The partner of the code bracket at pos, same kinds nesting; none for
  // any other position and for a bracket without one.
  const char* Partner(const char* pos) const;
  // Whether pos lies in a preprocessor line (continued lines included).
  bool InDirective(const char* pos) const;
  // Where the declaration around pos begins, as FindDeclarationStart
  // answers: the nearest ';' or '}' of the code at or before pos, or the end
  // of the nearest preprocessor line begun there; none when there is none
  // after the text's first character.
  const char* DeclarationBoundary(const char* pos) const;

 private:
  size_t Offset(const char* pos) const { return static_cast<size_t>(pos - text_); }

  const char* text_;
  size_t length_;
  std::vector<uint32_t> newlines_;
  std::vector<uint32_t> brackets_;         // every code bracket, in order
  std::vector<uint32_t> partners_;         // its partner's position, or kNone
  std::vector<uint32_t> boundaries_;       // ';', '}' and the '#' of a directive
  std::vector<uint32_t> directiveStarts_;  // the '#' of each directive
  std::vector<uint32_t> directiveEnds_;    // where its line ends

  friend struct TextIndexBuilder;
};

}  // namespace vendral
