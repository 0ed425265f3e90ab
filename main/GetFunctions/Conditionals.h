// The brace depth across the branches of #if ... #elif ... #else ...
// #endif. Code often opens a brace in each branch and closes it once after
// the #endif; counting every branch would leave the depth one too high for
// the rest of the file. So each branch starts at the depth its #if saw, and
// the #endif keeps the depth of the first branch that is compiled in the
// ordinary case: the first one, or the one after an "#if 0".
#pragma once

#include <cstdint>
#include <vector>

namespace vendral {

enum class Conditional { kNone, kIf, kElif, kElse, kEndif };

// What the preprocessor line at hash ('#') is, when it stands first on its
// line (blanks and tabs before it allowed). zero tells an #if or #elif whose
// condition is the plain number 0.
Conditional ClassifyConditional(const char* text, const char* hash, bool& zero);

class BranchDepth {
 public:
  // Each answers the depth to go on with. An #elif, #else or #endif
  // without an #if changes nothing.
  int32_t Apply(Conditional kind, bool zero, int32_t depth);

 private:
  struct Frame {
    int32_t atIf;
    int32_t kept;
    bool haveKept;
    bool zeroBranch;  // the branch being read is "#if 0" or "#elif 0"
  };
  void Keep(Frame& frame, int32_t depth);
  std::vector<Frame> frames_;
};

}  // namespace vendral
