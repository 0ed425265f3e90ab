#include "corvane/process/command_line.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "testsupport/case_name.h"

namespace corvane::process {
namespace {

using ::testing::ElementsAreArray;

struct ParseCase {
  const char* line;
  std::vector<std::string> words;
  std::optional<std::string> input = std::nullopt;
  std::optional<std::string> output = std::nullopt;
  bool append = false;
};

std::vector<std::string> Texts(const CommandLine& line) {
  std::vector<std::string> texts;
  for (const CommandWord& word : line.words) texts.push_back(word.text);
  return texts;
}

class ParseTable : public ::testing::TestWithParam<ParseCase> {};

std::string LineName(const ::testing::TestParamInfo<ParseCase>& info) {
  return testsupport::CaseName(info.param.line, info.index);
}

TEST_P(ParseTable, SplitsWordsAndRedirections) {
  const ParseCase& c = GetParam();
  const CommandLine line = ParseCommandLine(c.line);
  EXPECT_TRUE(line.error.empty()) << line.error;
  EXPECT_THAT(Texts(line), ElementsAreArray(c.words));
  EXPECT_EQ(line.input, c.input);
  EXPECT_EQ(line.output, c.output);
  EXPECT_EQ(line.append, c.append);
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, ParseTable,
    ::testing::Values(
        ParseCase{"echo hello world", {"echo", "hello", "world"}},
        ParseCase{"  echo\t a  \t b  ", {"echo", "a", "b"}},
        ParseCase{"echo \"a  b\" c", {"echo", "a  b", "c"}}, ParseCase{"echo \"\"", {"echo", ""}},
        ParseCase{"echo \"say *\"hi*\"\"", {"echo", "say \"hi\""}},
        ParseCase{"echo \"1*N2*e3**4*x\"",
                  {"echo",
                   "1\n2\x1b"
                   "3*4*x"}},
        ParseCase{"echo \"open ended", {"echo", "open ended"}},
        // Quotes only open a word; inside one they are kept.
        ParseCase{"gcc -DNAME=\"x\" a\"b", {"gcc", "-DNAME=\"x\"", "a\"b"}},
        ParseCase{"echo \"a\"b", {"echo", "a", "b"}},
        ParseCase{"echo a;b ; the rest is a comment", {"echo", "a;b"}},
        ParseCase{"echo \"a ; b\"", {"echo", "a ; b"}}, ParseCase{"; only a comment", {}},
        ParseCase{"version >T:ver c:make", {"version", "c:make"}, std::nullopt, "T:ver"},
        ParseCase{">T:ver version c:make", {"version", "c:make"}, std::nullopt, "T:ver"},
        ParseCase{"echo x >> T:log", {"echo", "x"}, std::nullopt, "T:log", true},
        ParseCase{"sort <T:in >NIL: now", {"sort", "now"}, "T:in", "NIL:"},
        ParseCase{"echo x >\"T:my file\"", {"echo", "x"}, std::nullopt, "T:my file"},
        // A quoted ">" is an argument, not a redirection.
        ParseCase{"echo \">x\" \"<y\"", {"echo", ">x", "<y"}},
        ParseCase{"\"C:my tool\" -v", {"C:my tool", "-v"}}),
    LineName);

TEST(ParseCommandLine, MarksQuotedWords) {
  const CommandLine line = ParseCommandLine("echo \"NOLINE\" NOLINE");
  ASSERT_EQ(line.words.size(), 3u);
  EXPECT_FALSE(line.words[0].quoted);
  EXPECT_TRUE(line.words[1].quoted);
  EXPECT_FALSE(line.words[2].quoted);
}

TEST(ParseCommandLine, RedirectionWithoutFileIsAnError) {
  for (const char* text : {"echo >", "echo hi >>  ", "sort <", "echo > ; comment"}) {
    EXPECT_FALSE(ParseCommandLine(text).error.empty()) << text;
  }
}

TEST(ParseCommandLine, BlankAndCommentLinesAreEmpty) {
  for (const char* text : {"", "   \t", "; echo", "  ;x"}) {
    EXPECT_TRUE(ParseCommandLine(text).Empty()) << text;
  }
  EXPECT_FALSE(ParseCommandLine(">T:x").Empty());
}

}  // namespace
}  // namespace corvane::process
