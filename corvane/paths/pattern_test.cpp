#include "corvane/paths/pattern.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "frame/file_patterns.h"
#include "testsupport/case_name.h"

namespace corvane::dos {
namespace {

std::vector<char> Parsed(const std::string& pattern, bool noCase = false) {
  std::vector<char> buffer(2 * pattern.size() + 2);
  const int32_t size = static_cast<int32_t>(buffer.size());
  const int32_t result = noCase ? ParsePatternNoCase(pattern.c_str(), buffer.data(), size)
                                : ParsePattern(pattern.c_str(), buffer.data(), size);
  EXPECT_GE(result, 0) << pattern;
  return buffer;
}

struct MatchCase {
  const char* pattern;
  const char* text;
  bool withCase;
  bool ignoringCase;
};

class PatternMatch : public ::testing::TestWithParam<MatchCase> {};

// The project tree's patterns are long; the text matched tells those cases apart.
std::string MatchName(const ::testing::TestParamInfo<MatchCase>& info) {
  const std::string pattern = std::string(info.param.pattern).substr(0, 24);
  const std::string text = *info.param.text ? info.param.text : "empty";
  return testsupport::CaseName(pattern + " vs " + text, info.index);
}

TEST_P(PatternMatch, BothForms) {
  const MatchCase& c = GetParam();
  EXPECT_EQ(MatchPattern(Parsed(c.pattern).data(), c.text), c.withCase)
      << "\"" << c.pattern << "\" vs \"" << c.text << "\"";
  EXPECT_EQ(MatchPatternNoCase(Parsed(c.pattern, true).data(), c.text), c.ignoringCase)
      << "\"" << c.pattern << "\" vs \"" << c.text << "\" ignoring case";
  EXPECT_EQ(MatchWildcard(c.pattern, c.text, true), c.withCase);
  EXPECT_EQ(MatchWildcard(c.pattern, c.text, false), c.ignoringCase);
  for (const bool caseSensitive : {true, false}) {
    std::optional<CompiledPattern> compiled = CompiledPattern::Compile(c.pattern, caseSensitive);
    ASSERT_TRUE(compiled) << c.pattern;
    EXPECT_EQ(compiled->Matches(c.text), caseSensitive ? c.withCase : c.ignoringCase)
        << "\"" << c.pattern << "\" compiled, " << (caseSensitive ? "with" : "ignoring") << " case";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Wildcards, PatternMatch,
    ::testing::Values(MatchCase{"?", "a", true, true}, MatchCase{"?", "", false, false},
                      MatchCase{"?", "ab", false, false}, MatchCase{"a?c", "abc", true, true},
                      MatchCase{"a?c", "ac", false, false}, MatchCase{"#?", "", true, true},
                      MatchCase{"#?", "any text at all", true, true},
                      MatchCase{"#a", "", true, true}, MatchCase{"#a", "aaa", true, true},
                      MatchCase{"#a", "aab", false, false}, MatchCase{"#a", "AA", false, true},
                      MatchCase{"##a", "aaa", true, true}, MatchCase{"#(ab)", "", true, true},
                      MatchCase{"#(ab)", "abab", true, true},
                      MatchCase{"#(ab)", "aba", false, false},
                      MatchCase{"#[0-9]", "2024", true, true},
                      MatchCase{"#[0-9]", "20x4", false, false}, MatchCase{"#%", "", true, true},
                      MatchCase{"#(a|)b", "aab", true, true}, MatchCase{"%", "", true, true},
                      MatchCase{"%", "a", false, false}, MatchCase{"a%b", "ab", true, true}),
    MatchName);

INSTANTIATE_TEST_SUITE_P(Backtracking, PatternMatch,
                         ::testing::Values(MatchCase{"#?.c", "a.c.c", true, true},
                                           MatchCase{"#?.c", "a.c.h", false, false},
                                           MatchCase{"#?.c", ".c", true, true},
                                           MatchCase{"#?a#?b", "xxaxxbxxb", true, true},
                                           MatchCase{"#?a#?b", "xxbxxa", false, false},
                                           MatchCase{"#?ab", "aaab", true, true},
                                           MatchCase{"#(a|ab)c", "aababc", true, true},
                                           MatchCase{"#(a|ab)c", "aabbc", false, false}),
                         MatchName);

INSTANTIATE_TEST_SUITE_P(
    Alternatives, PatternMatch,
    ::testing::Values(
        MatchCase{"(a|b|c)", "b", true, true}, MatchCase{"(a|b|c)", "d", false, false},
        MatchCase{"(a|b|c)", "", false, false}, MatchCase{"(|x)y", "y", true, true},
        MatchCase{"(|x)y", "xy", true, true}, MatchCase{"a(b|%|c)", "a", true, true},
        MatchCase{"a(b|%|c)", "ac", true, true}, MatchCase{"a(b|%|c)", "ad", false, false},
        MatchCase{"((a|b)|(c|(d|e)))", "e", true, true}, MatchCase{"()", "", true, true},
        // A bare '|' splits the whole pattern.
        MatchCase{"ab|cd", "cd", true, true}, MatchCase{"ab|cd", "abcd", false, false}),
    MatchName);

INSTANTIATE_TEST_SUITE_P(
    Negation, PatternMatch,
    ::testing::Values(
        MatchCase{"~(#?.o|#?.a)", "x.o", false, false},
        MatchCase{"~(#?.o|#?.a)", "x.c", true, true}, MatchCase{"~(#?.o|#?.a)", "", true, true},
        MatchCase{"~#?.info", "disk.info", false, false}, MatchCase{"~#?.info", "disk", true, true},
        MatchCase{"~(%)", "", false, false}, MatchCase{"~(%)", "x", true, true},
        MatchCase{"~(~(abc))", "abc", true, true}, MatchCase{"~(~(abc))", "abd", false, false},
        MatchCase{"a~(b)", "a", true, true}, MatchCase{"a~(b)", "ab", false, false},
        MatchCase{"a~(b)", "abb", true, true}, MatchCase{"(a|~b)", "b", false, false},
        MatchCase{"(a|~b)", "c", true, true}, MatchCase{"(a|~b)", "a", true, true},
        // '~' takes the rest of its alternative: this is "a" then not "cd".
        MatchCase{"a~(c)d", "acd", false, false}, MatchCase{"a~(c)d", "axd", true, true},
        MatchCase{"a~(c)d", "ac", true, true}, MatchCase{"(~(x)|y)z", "z", true, true},
        MatchCase{"~(X)", "x", true, false}),
    MatchName);

INSTANTIATE_TEST_SUITE_P(
    Classes, PatternMatch,
    ::testing::Values(MatchCase{"[a-z]", "q", true, true}, MatchCase{"[a-z]", "Q", false, true},
                      MatchCase{"[a-z]", "qq", false, false}, MatchCase{"[abc]", "c", true, true},
                      MatchCase{"[abc]", "d", false, false}, MatchCase{"[~a-z]", "q", false, false},
                      MatchCase{"[~a-z]", "1", true, true}, MatchCase{"[~a-z]", "Q", true, false},
                      MatchCase{"[]a]", "]", true, true}, MatchCase{"[~]a]", "]", false, false},
                      MatchCase{"[a-]", "-", true, true}, MatchCase{"[-a]", "-", true, true},
                      MatchCase{"[']]", "]", true, true}, MatchCase{"[a'-z]", "-", true, true},
                      MatchCase{"[a'-z]", "q", false, false}, MatchCase{"[z-a]", "m", false, false},
                      MatchCase{"[#?(]", "(", true, true}, MatchCase{"[#?(]", "x", false, false}),
    MatchName);

INSTANTIATE_TEST_SUITE_P(
    Escapes, PatternMatch,
    ::testing::Values(MatchCase{"'#", "#", true, true}, MatchCase{"'#", "a", false, false},
                      MatchCase{"''", "'", true, true}, MatchCase{"a'?", "a?", true, true},
                      MatchCase{"a'?", "ab", false, false}, MatchCase{"'(a')", "(a)", true, true},
                      MatchCase{"*", "*", true, true}, MatchCase{"*", "abc", false, false},
                      MatchCase{"*.c", "x.c", false, false},
                      // Bytes that the tokens use for themselves are ordinary characters.
                      MatchCase{"#?\x01\x0c", "xx\x01\x0c", true, true},
                      MatchCase{"\x0c#?", "\x0c", true, true},
                      MatchCase{"\x0c#?", "\x02", false, false}),
    MatchName);

INSTANTIATE_TEST_SUITE_P(Latin1Case, PatternMatch,
                         ::testing::Values(MatchCase{"\xC4"
                                                     "bc",
                                                     "\xE4"
                                                     "bc",
                                                     false, true},
                                           MatchCase{"#?\xC4", "x\xE4", false, true},
                                           MatchCase{"[\xC0-\xC4]", "\xE2", false, true},
                                           MatchCase{"#?\xD7", "\xF7", false, false},
                                           MatchCase{"#?\xDE", "\xFE", false, true},
                                           MatchCase{"#?\xDF", "\xFF", false, false},
                                           MatchCase{"ABC", "abc", false, true}),
                         MatchName);

// The project tree's own patterns.
INSTANTIATE_TEST_SUITE_P(
    ProjectTree, PatternMatch,
    ::testing::Values(MatchCase{vendral::kHeaderPattern, "x.h", true, true},
                      MatchCase{vendral::kHeaderPattern, "x.H", true, true},
                      MatchCase{vendral::kHeaderPattern, "x.HH", false, true},
                      MatchCase{vendral::kHeaderPattern, "dir/x.hpp", true, true},
                      MatchCase{vendral::kHeaderPattern, "x_rev.rev", true, true},
                      MatchCase{vendral::kHeaderPattern, "x.c", false, false},
                      MatchCase{vendral::kHeaderPattern, "x.h.bak", false, false},
                      MatchCase{vendral::kSourcePattern, "x.c", true, true},
                      MatchCase{vendral::kSourcePattern, "x.C", true, true},
                      MatchCase{vendral::kSourcePattern, "x.cPp", false, true},
                      MatchCase{vendral::kSourcePattern, "x.c++", true, true},
                      MatchCase{vendral::kSourcePattern, "x.ii", true, true},
                      MatchCase{vendral::kSourcePattern, "x.h", false, false},
                      MatchCase{vendral::kObjectPattern, "libfoo.a", true, true},
                      MatchCase{vendral::kObjectPattern, "x.LIB", false, true},
                      MatchCase{vendral::kObjectPattern, "x.obj", false, false},
                      MatchCase{vendral::kOtherPattern, "Makefile", true, true},
                      MatchCase{vendral::kOtherPattern, "readme.txt", true, true},
                      MatchCase{vendral::kOtherPattern, "x.h.bak", true, true},
                      MatchCase{vendral::kOtherPattern, "x.o", false, false},
                      MatchCase{vendral::kOtherPattern, "x.cxx", false, false},
                      MatchCase{vendral::kOtherPattern, "x.HPP", true, false},
                      MatchCase{vendral::kOtherPattern, "x.H", false, false}),
    MatchName);

// Auto-indentation rules.
INSTANTIATE_TEST_SUITE_P(Indents, PatternMatch,
                         ::testing::Values(MatchCase{"case #?:", "case FOO:", true, true},
                                           MatchCase{"case #?:", "case 1: x = 2;", false, false},
                                           MatchCase{"case #?:", "CASE 1:", false, true},
                                           MatchCase{"default#?:", "default:", true, true},
                                           MatchCase{"default#?:", "default :", true, true},
                                           MatchCase{"#?{", "int main() {", true, true},
                                           MatchCase{"#?{", "{ x", false, false}),
                         MatchName);

TEST(ParsePattern, AnswersWildPlainOrBad) {
  struct Case {
    const char* pattern;
    int32_t expected;
  };
  const Case cases[] = {
      {"abc", 0},
      {"", 0},
      {"a*b", 0},
      {"a]b", 0},
      {"a-b", 0},
      {"Work:src/x.c", 0},
      {"#?", 1},
      {"?", 1},
      {"%", 1},
      {"[a]", 1},
      {"(a)", 1},
      {"a|b", 1},
      {"~a", 1},
      // An escape makes the pattern differ from the text it matches.
      {"'a", 1},
      {"(a", -1},
      {"a)", -1},
      {"(a))", -1},
      {"#", -1},
      {"a#", -1},
      {"#|a", -1},
      {"(#)", -1},
      {"#~a", -1},
      {"'", -1},
      {"a'", -1},
      {"[a", -1},
      {"[", -1},
      {"[]", -1},
      {"[a-", -1},
      {"[~", -1},
      {"['", -1},
  };
  for (const Case& c : cases) {
    const size_t size = 2 * std::strlen(c.pattern) + 2;
    // Guard bytes show any write past the size the caller gave.
    std::vector<char> buffer(size + 8, '\xEE');
    EXPECT_EQ(ParsePattern(c.pattern, buffer.data(), static_cast<int32_t>(size)), c.expected)
        << c.pattern;
    EXPECT_EQ(ParsePatternNoCase(c.pattern, buffer.data(), static_cast<int32_t>(size)), c.expected)
        << c.pattern;
    for (size_t i = size; i < buffer.size(); ++i) ASSERT_EQ(buffer[i], '\xEE') << c.pattern;
  }
}

TEST(ParsePattern, RefusesABufferBelowTwiceTheLengthPlusTwo) {
  char buffer[16];
  EXPECT_EQ(ParsePattern("abc", buffer, 7), -1);
  EXPECT_EQ(ParsePattern("abc", buffer, 8), 0);
  EXPECT_EQ(ParsePattern("#?", buffer, 5), -1);
  EXPECT_EQ(ParsePattern("#?", buffer, 6), 1);
  EXPECT_EQ(ParsePattern("", buffer, 1), -1);
  EXPECT_EQ(ParsePattern(nullptr, buffer, 16), -1);
}

TEST(ParsePattern, WorstCaseTokensFitTheBuffer) {
  // Every literal here needs an escape byte in the tokens.
  const std::string pattern = "\x01\x02?\x03'\x04[\x05-\x06]\x0c";
  std::vector<char> buffer(2 * pattern.size() + 2 + 8, '\xEE');
  ASSERT_EQ(ParsePattern(pattern.c_str(), buffer.data(), 2 * pattern.size() + 2), 1);
  for (size_t i = 2 * pattern.size() + 2; i < buffer.size(); ++i) ASSERT_EQ(buffer[i], '\xEE');
  EXPECT_TRUE(MatchPattern(buffer.data(), "\x01\x02x\x03\x04\x06\x0c"));
}

TEST(ParsePattern, TooDeepNestingIsABadPatternNotACrash) {
  const std::string pattern = std::string(5000, '(') + "a" + std::string(5000, ')');
  std::vector<char> buffer(2 * pattern.size() + 2);
  EXPECT_EQ(ParsePattern(pattern.c_str(), buffer.data(), buffer.size()), -1);
  EXPECT_FALSE(MatchPattern(buffer.data(), "a"));
}

TEST(MatchPattern, TokensAreSelfContained) {
  std::vector<char> copy;
  {
    std::vector<char> original = Parsed("#?.([ch]|cpp)");
    copy = original;
    std::fill(original.begin(), original.end(), '\0');
  }
  EXPECT_TRUE(MatchPattern(copy.data(), "main.cpp"));
  EXPECT_TRUE(MatchPattern(copy.data(), "x.h"));
  EXPECT_FALSE(MatchPattern(copy.data(), "x.o"));
}

TEST(MatchPattern, PlainTextIsAWholeComparison) {
  const std::vector<char> tokens = Parsed("Makefile");
  EXPECT_TRUE(MatchPattern(tokens.data(), "Makefile"));
  EXPECT_FALSE(MatchPattern(tokens.data(), "makefile"));
  EXPECT_TRUE(MatchPatternNoCase(tokens.data(), "makefile"));
  EXPECT_FALSE(MatchPattern(tokens.data(), "Makefile.bak"));
  EXPECT_FALSE(MatchPattern(tokens.data(), "Make"));
}

TEST(MatchPattern, FalseForABufferThatDidNotParse) {
  char buffer[16];
  ASSERT_EQ(ParsePattern("(a", buffer, sizeof buffer), -1);
  EXPECT_FALSE(MatchPattern(buffer, "(a"));
  EXPECT_FALSE(MatchPattern(nullptr, "a"));
  EXPECT_FALSE(MatchWildcard("(a", "(a", true));
}

TEST(CompiledPattern, RefusesWhatDoesNotParseAndOutlivesItsCopies) {
  for (const char* bad : {"(a", "a)", "#", "'", "[a"}) {
    EXPECT_FALSE(CompiledPattern::Compile(bad, true)) << bad;
  }
  EXPECT_FALSE(CompiledPattern::Compile(std::string_view("a\0b", 3), true));
  std::optional<CompiledPattern> kept;
  {
    std::optional<CompiledPattern> original = CompiledPattern::Compile("#?.([ch]|cpp)", false);
    ASSERT_TRUE(original);
    kept = *original;
  }
  EXPECT_TRUE(kept->Matches("MAIN.CPP"));
  EXPECT_TRUE(kept->Matches(std::string_view("x.h\0", 3)));
  EXPECT_FALSE(kept->Matches("x.o"));
}

TEST(MatchWildcard, TextMayHoldZeroBytes) {
  EXPECT_TRUE(MatchWildcard("a?b", std::string_view("a\0b", 3), true));
  EXPECT_FALSE(MatchWildcard("ab", std::string_view("ab\0", 3), true));
  EXPECT_TRUE(MatchWildcard("", "", true));
}

// Texts of a few KiB, with patterns where naive backtracking goes
// exponential or quadratic in the number of ways to split the text.
TEST(MatchPattern, LongTexts) {
  const std::string as(4000, 'a');
  EXPECT_FALSE(MatchWildcard("#?a#?b", as, true));
  EXPECT_TRUE(MatchWildcard("#?a#?b", as + "b", true));
  EXPECT_FALSE(MatchWildcard("#(#a)b", as, true));
  EXPECT_FALSE(MatchWildcard("#(a|aa)#(a|aa)c", as, true));
  EXPECT_TRUE(MatchWildcard("#(a|aa)#(a|aa)c", as + "c", true));
  EXPECT_FALSE(MatchWildcard(vendral::kOtherPattern, as + ".cpp", true));
  EXPECT_TRUE(MatchWildcard(vendral::kOtherPattern, as + ".txt", true));
  EXPECT_TRUE(MatchWildcard("#?~(x)#?", as, true));
}

}  // namespace
}  // namespace corvane::dos
