// AmigaDOS wildcard patterns.
//
//   ?        any one character
//   #x       zero or more of x: a character, '?', a class or a group
//   (a|b)    alternatives; may nest, may be empty: "(|x)"; a '|' outside
//            parentheses splits the whole pattern the same way
//   ~x       any text that x does not match; '~' takes the rest of its
//            alternative, so "~#?.info" and "~(#?.info)" are the same
//   [a-z]    a character class; "[~a-z]" is the complement. A ']' right
//            after "[" or "[~" is a member, as is a '-' first or last;
//            "'" escapes inside a class too. A reversed range is empty.
//   %        the empty text
//   'x       x itself ("'#", "''"); a trailing "'" is an error
//   *        an ordinary character
//
// Case-ignoring matching folds Latin-1 letters (A-Z, 0xC0-0xDE except
// 0xD7). Both Parse functions write the same tokens; the Match function
// called decides whether case counts.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace corvane::dos {

// buffer must hold at least 2 * strlen(pattern) + 2 bytes. Answers 1 when
// the pattern has wildcards, 0 when it is plain text (no special characters
// and no escapes, so the pattern itself can be compared with a text), -1 for
// a bad pattern or a short buffer. The buffer holds no pointers: copy or
// free it as you like.
int32_t ParsePattern(const char* pattern, char* buffer, int32_t size);
int32_t ParsePatternNoCase(const char* pattern, char* buffer, int32_t size);

// Whether the whole text matches tokens from ParsePattern/ParsePatternNoCase.
// False for a buffer whose parse failed.
bool MatchPattern(const char* tokens, const char* text);
bool MatchPatternNoCase(const char* tokens, const char* text);

// Parse and match in one go; false for a bad pattern.
bool MatchWildcard(std::string_view pattern, std::string_view text, bool caseSensitive);

// A pattern parsed and compiled once, for matching many texts. MatchPattern
// compiles its tokens on every call; this is the form for a pattern that is
// tried on every line of a long output. Copies share the compiled form.
class CompiledPattern {
 public:
  // None for a bad pattern.
  static std::optional<CompiledPattern> Compile(std::string_view pattern, bool caseSensitive);

  // Whether the whole text matches. Time grows with the text's length times
  // the pattern's; a '~' may cost more.
  bool Matches(std::string_view text) const;

  struct Compiled;

 private:
  explicit CompiledPattern(std::shared_ptr<const Compiled> compiled)
      : compiled_(std::move(compiled)) {}
  std::shared_ptr<const Compiled> compiled_;
};

}  // namespace corvane::dos
