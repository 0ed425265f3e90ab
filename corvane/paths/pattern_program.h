// A parsed pattern turned into a small automaton: the form the matcher runs.
#pragma once

#include <cstdint>
#include <vector>

namespace corvane::dos {

struct PatternInstruction {
  enum class Op : uint8_t {
    kChar,    // one character equal to ch
    kAny,     // any one character
    kClass,   // one character from the class at cls
    kSplit,   // go on at both next and alt
    kJump,    // go on at next
    kNot,     // the program from here + 1 up to its kAccept must NOT match; then next
    kAccept,  // end of the (sub)program
  };
  Op op = Op::kAccept;
  unsigned char ch = 0;
  int32_t next = 0;
  int32_t alt = 0;
  const unsigned char* cls = nullptr;  // just after kClassOpen/kClassNegOpen, inside the tokens
};

using PatternProgram = std::vector<PatternInstruction>;

// tokens points just after the header byte. False when the tokens are not a
// well-formed pattern (unbalanced parentheses, '#' with nothing to repeat,
// nesting too deep). The program refers into tokens for classes.
bool CompilePattern(const unsigned char* tokens, PatternProgram& program);

// Whether c is in the class that cls (as in PatternInstruction) points to;
// with ignoreCase the class is taken to hold both cases of its letters.
bool ClassMatches(const unsigned char* cls, unsigned char c, bool ignoreCase);

}  // namespace corvane::dos
