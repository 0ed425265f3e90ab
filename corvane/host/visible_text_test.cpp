#include "corvane/host/visible_text.h"

#include <gtest/gtest.h>

namespace {

TEST(EscapeControls, NothingReachesTheTerminalAsAControl) {
  struct Case {
    const char* name;
    std::string text;
    bool latin1;
    bool backslashes;
    std::string shown;
  };
  const Case cases[] = {
      {"plain", "main.c", true, true, "main.c"},
      {"named controls", "a\nb\tc\rd\x1b[31m", true, false, "a\\nb\\tc\\rd\\e[31m"},
      {"other controls", std::string("a\x01z\x7f", 4), true, false, "a\\x01z\\x7F"},
      {"nul", std::string("a\0b", 3), true, false, "a\\x00b"},
      {"latin-1 C1 control",
       "a\x9b"
       "2J",
       true, false, "a\\x9B2J"},
      {"utf-8 keeps its bytes", "\xc3\xa9t\xc3\xa9", false, false, "\xc3\xa9t\xc3\xa9"},
      {"latin-1 letters stay", "caf\xe9", true, false, "caf\xe9"},
      {"backslash as it is", "a\\nb", true, false, "a\\nb"},
      // A newline and a backslash before an n must not look alike.
      {"backslash doubled", "a\\nb", true, true, "a\\\\nb"},
      {"newline beside it", "a\nb", true, true, "a\\nb"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(corvane::EscapeControls(c.text, c.latin1, c.backslashes), c.shown) << c.name;
  }
}

}  // namespace
