// Preprocessor conditionals as the brace depth follows them.
#include "main/GetFunctions/Conditionals.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using vendral::Conditional;

TEST(Conditionals, AreToldByTheirDirective) {
  struct Case {
    const char* text;  // the directive is at the last '#'
    Conditional kind;
    bool zero;
  };
  const Case cases[] = {
      {"#if X", Conditional::kIf, false},
      {"#if 0", Conditional::kIf, true},
      {"  #  if 0 /* off */", Conditional::kIf, true},
      {"#if 0 && X", Conditional::kIf, false},
      {"#if 00", Conditional::kIf, false},
      {"#ifdef X", Conditional::kIf, false},
      {"#ifndef X", Conditional::kIf, false},
      {"#elif 0", Conditional::kElif, true},
      {"#elifdef X", Conditional::kElif, false},
      {"#else", Conditional::kElse, false},
      {"a;\n\t#endif /* X */", Conditional::kEndif, false},
      {"#iffy", Conditional::kNone, false},
      {"#include <a.h>", Conditional::kNone, false},
      {"x #if 0", Conditional::kNone, false},  // not first on its line
  };
  for (const Case& c : cases) {
    std::string text = c.text;
    bool zero = true;
    const char* hash = text.c_str() + text.rfind('#');
    EXPECT_EQ(vendral::ClassifyConditional(text.c_str(), hash, zero), c.kind) << c.text;
    EXPECT_EQ(zero, c.zero) << c.text;
  }
}

TEST(Conditionals, KeepTheDepthOfTheBranchThatIsCompiled) {
  struct Step {
    Conditional kind;
    bool zero;
    int32_t depthBefore;  // as the braces left it
    int32_t depthAfter;   // as the directive leaves it
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
  };
  const Case cases[] = {
      {"each branch opens one",
       {{Conditional::kIf, false, 1, 1},
        {Conditional::kElse, false, 2, 1},
        {Conditional::kEndif, false, 2, 2}}},
      {"the first branch counts",
       {{Conditional::kIf, false, 0, 0},
        {Conditional::kElif, false, 1, 0},
        {Conditional::kElse, false, 3, 0},
        {Conditional::kEndif, false, 2, 1}}},
      {"after #if 0 the #else counts",
       {{Conditional::kIf, true, 0, 0},
        {Conditional::kElse, false, 1, 0},
        {Conditional::kEndif, false, 2, 2}}},
      {"#if 0 alone counts nothing",
       {{Conditional::kIf, true, 0, 0}, {Conditional::kEndif, false, 1, 0}}},
      {"nested",
       {{Conditional::kIf, false, 0, 0},
        {Conditional::kIf, false, 1, 1},
        {Conditional::kElse, false, 2, 1},
        {Conditional::kEndif, false, 2, 2},
        {Conditional::kElse, false, 2, 0},
        {Conditional::kEndif, false, 5, 2}}},
      {"#endif without #if",
       {{Conditional::kEndif, false, 3, 3}, {Conditional::kElse, false, 3, 3}}},
  };
  for (const Case& c : cases) {
    vendral::BranchDepth branches;
    for (size_t i = 0; i < c.steps.size(); ++i) {
      const Step& step = c.steps[i];
      EXPECT_EQ(branches.Apply(step.kind, step.zero, step.depthBefore), step.depthAfter)
          << c.name << ", step " << i;
    }
  }
}

}  // namespace
