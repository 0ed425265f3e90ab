// The host's text operations the scanner stands on.
#include <gtest/gtest.h>

#include "main/GetFunctions/QuickLinkFixture.h"

namespace quicklink_test {
namespace {

class HostText : public QuickLinkFixture {};

TEST_F(HostText, SkipWhiteCountsTheNewlinesItPasses) {
  const char* text = " \t\n\r\n x";
  int32_t line = 1;
  EXPECT_EQ(host()->SkipWhite(text, &line), text + 6);
  EXPECT_EQ(line, 3);
  EXPECT_EQ(*host()->SkipWhite("   ", nullptr), '\0');
  line = 1;
  EXPECT_EQ(host()->SkipWhiteOrNull(" \n ", &line), nullptr);
  EXPECT_EQ(line, 1);
}

TEST_F(HostText, SkipWhiteBackStopsAtTheStart) {
  const char* text = "ab \n\t ";
  int32_t line = 5;
  EXPECT_EQ(host()->SkipWhiteBack(text, text + 5, &line), text + 1);
  EXPECT_EQ(line, 4);
  const char* blank = "  \n ";
  line = 5;
  EXPECT_EQ(host()->SkipWhiteBack(blank, blank + 3, &line), nullptr);
  EXPECT_EQ(line, 5);
}

TEST_F(HostText, FindMatchingBracketNestsItsOwnKind) {
  struct Case {
    const char* text;
    size_t at;
    ptrdiff_t partner;  // -1: none
    int32_t lines;      // added to the line counter
  };
  const Case cases[] = {
      {"(a (b) c)", 0, 8, 0},   {"(a (b) c)", 8, 0, 0},    {"{ ( } )", 0, 4, 0},
      {"{\n{\n}\n}x", 0, 6, 3}, {"{\n{\n}\n}x", 6, 0, -3}, {"(a (b c)", 0, -1, 0},
      {"a ) b", 2, -1, 0},      {"[x[y]]", 0, 5, 0},       {"abc", 1, -1, 0},
  };
  for (const Case& c : cases) {
    int32_t line = 10;
    const char* found = host()->FindMatchingBracket(c.text, c.text + c.at, &line);
    EXPECT_EQ(found ? found - c.text : -1, c.partner) << c.text << " at " << c.at;
    EXPECT_EQ(line, 10 + c.lines) << c.text << " at " << c.at;
  }
}

TEST_F(HostText, BufferOperations) {
  EXPECT_EQ(host()->CountChar("a\nb\nc\n", '\n', 0), 3);
  EXPECT_EQ(host()->CountChar("a\nb\nc\n", '\n', 3), 1);

  std::string text = "name(int x)";
  host()->ReplaceChars(text, '(', '\0');
  EXPECT_EQ(text, "name");
  text = "a.b.c";
  host()->ReplaceChars(text, '.', '/');
  EXPECT_EQ(text, "a/b/c");

  text = "value \t\n\r";
  host()->StripTrailing(text);
  EXPECT_EQ(text, "value");
  text = "caf\xE9";
  host()->StripTrailing(text);
  EXPECT_EQ(text, "caf\xE9");

  std::string copy;
  EXPECT_EQ(host()->CopyUntilChar("first line\nsecond", copy, '\n', 512), 10);
  EXPECT_EQ(copy, "first line");
  EXPECT_EQ(host()->CopyUntilChar("abcdef", copy, '\n', 4), 3);
  EXPECT_EQ(copy, "abc");

  text = "a\tb";
  host()->DeleteChar(text, 512, 1);
  host()->InsertString(text, 512, "    ", 1);
  EXPECT_EQ(text, "a    b");
  host()->InsertString(text, 5, "xyz", 0);
  EXPECT_EQ(text, "xyza");
  host()->DeleteChar(text, 512, 10);
  EXPECT_EQ(text, "xyza");
}

TEST_F(HostText, WordsAreIdentifiers) {
  EXPECT_EQ(host()->GetWordAt("count_2 = 1"), "count_2");
  EXPECT_EQ(host()->GetWordAt("(x)"), "");
  std::string word;
  EXPECT_EQ(host()->CopyWord("Shape{", word, 512), 5);
  EXPECT_EQ(word, "Shape");
  EXPECT_EQ(host()->CopyWord("abcdef", word, 4), 3);
  EXPECT_EQ(word, "abc");
}

}  // namespace
}  // namespace quicklink_test
