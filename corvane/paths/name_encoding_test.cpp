#include "corvane/paths/name_encoding.h"

#include <gtest/gtest.h>

namespace corvane::dos {
namespace {

TEST(NameEncoding, Utf8NamesWithLatinOneCharactersMapBothWays) {
  struct Case {
    const char* label;
    std::string utf8;
    std::optional<std::string> latin1;
  } cases[] = {
      {"pilcrow", "Demo.\xC2\xB6", "Demo.\xB6"},
      {"accents", "\xC3\xA9t\xC3\xA9.\xC2\xB6", "\xE9t\xE9.\xB6"},
      {"ascii is the same in both", "Demo.c", std::nullopt},
      {"Latin-1 bytes are no UTF-8", "Demo.\xB6", std::nullopt},
      {"beyond Latin-1", "Euro\xE2\x82\xAC.\xC2\xB6", std::nullopt},
      {"cut sequence", "Demo.\xC2", std::nullopt},
      {"lead byte without follower", "a\xC3z", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utf8NameToLatin1(c.utf8), c.latin1) << c.label;
    if (c.latin1) {
      EXPECT_EQ(Latin1NameToUtf8(*c.latin1), c.utf8) << c.label;
    }
  }
}

}  // namespace
}  // namespace corvane::dos
