#include "corvane/xml/latin1.h"

#include <gtest/gtest.h>

#include <string>

namespace corvane::xml {
namespace {

TEST(Latin1Test, Utf8ToLatin1) {
  const std::pair<std::string, std::string> cases[] = {
      {"plain ascii", "plain ascii"},
      {"\xC3\xA9\xC3\xBF\xC2\xA0", "\xE9\xFF\xA0"},
      {"\xE2\x82\xAC|\xF0\x9F\x98\x80|\xC4\x80", "?|?|?"},
      // Not UTF-8 at all: bytes stay, so Latin-1 files mislabelled survive.
      {"caf\xE9 na\xEFve", "caf\xE9 na\xEFve"},
      {"\xC3", "\xC3"},
      {"\xE2\x82", "\xE2\x82"},
      {"\xC3(", "\xC3("},
      {"\x80\xBF", "\x80\xBF"},
      {"\xC0\xAF", "\xC0\xAF"},
  };
  for (const auto& [utf8, latin1] : cases) {
    std::string text = utf8;
    Utf8ToLatin1(text);
    EXPECT_EQ(text, latin1) << utf8;
  }
}

TEST(Latin1Test, CaseFolding) {
  EXPECT_TRUE(EqualsIgnoreCase("ElementID", "ELEMENTID"));
  EXPECT_TRUE(EqualsIgnoreCase("\xC0\xC9\xDE", "\xE0\xE9\xFE"));
  EXPECT_FALSE(EqualsIgnoreCase("\xD7", "\xF7")) << "times and divide are not letters";
  EXPECT_FALSE(EqualsIgnoreCase("\xDF", "\xFF"));
  EXPECT_FALSE(EqualsIgnoreCase("ab", "abc"));
  EXPECT_FALSE(EqualsIgnoreCase("[", "{"));
}

}  // namespace
}  // namespace corvane::xml
