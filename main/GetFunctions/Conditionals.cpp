#include "main/GetFunctions/Conditionals.h"

#include <string_view>

#include "main/GetFunctions/ScanDocument.h"

namespace vendral {

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// The condition is the number 0 and nothing else but a comment.
bool IsZeroCondition(const char* p) {
  while (IsBlank(*p)) ++p;
  if (*p != '0') return false;
  ++p;
  while (IsBlank(*p) || *p == '\r') ++p;
  return !*p || *p == '\n' || (p[0] == '/' && (p[1] == '*' || p[1] == '/'));
}

}  // namespace

Conditional ClassifyConditional(const char* text, const char* hash, bool& zero) {
  zero = false;
  for (const char* p = hash; p > text && p[-1] != '\n'; --p) {
    if (!IsBlank(p[-1])) return Conditional::kNone;
  }
  const char* word = hash + 1;
  while (IsBlank(*word)) ++word;
  const char* end = word;
  while (IsIdentChar(*end)) ++end;
  std::string_view name(word, static_cast<size_t>(end - word));
  if (name == "if") {
    zero = IsZeroCondition(end);
    return Conditional::kIf;
  }
  if (name == "ifdef" || name == "ifndef") return Conditional::kIf;
  if (name == "elif") {
    zero = IsZeroCondition(end);
    return Conditional::kElif;
  }
  if (name == "elifdef" || name == "elifndef") return Conditional::kElif;
  if (name == "else") return Conditional::kElse;
  if (name == "endif") return Conditional::kEndif;
  return Conditional::kNone;
}

void BranchDepth::Keep(Frame& frame, int32_t depth) {
  if (frame.haveKept || frame.zeroBranch) return;
  frame.kept = depth;
  frame.haveKept = true;
}

int32_t BranchDepth::Apply(Conditional kind, bool zero, int32_t depth) {
  if (kind == Conditional::kIf) {
    frames_.push_back(Frame{depth, depth, false, zero});
    return depth;
  }
  if (kind == Conditional::kNone || frames_.empty()) return depth;
  Frame& frame = frames_.back();
  Keep(frame, depth);
  if (kind == Conditional::kEndif) {
    // With every branch "0" the code is the empty one: the depth at #if.
    int32_t after = frame.haveKept ? frame.kept : frame.atIf;
    frames_.pop_back();
    return after;
  }
  frame.zeroBranch = kind == Conditional::kElif && zero;
  return frame.atIf;
}

}  // namespace vendral
