#include "corvane/xml/entity_codec.h"

#include <gtest/gtest.h>

#include <string>

namespace corvane::xml {
namespace {

TEST(EntityCodecTest, EncodesTheFivePredefinedEntitiesOnly) {
  EXPECT_EQ(EncodeEntities("a&b<c>d\"e'f"), "a&amp;b&lt;c&gt;d&quot;e&apos;f");
  EXPECT_EQ(EncodeEntities("\t\n\xE9 &amp;"), "\t\n\xE9 &amp;amp;");
}

TEST(EntityCodecTest, DecodesInPlace) {
  const std::pair<std::string, std::string> cases[] = {
      {"&amp;&lt;&gt;&quot;&apos;", "&<>\"'"},
      {"&#65;&#x41;&#X41;&#0065;", "AAAA"},
      {"&#233;&#xe9;&#xE9;", "\xE9\xE9\xE9"},
      {"&#256;&#8364;&#x1F600;&#99999999999999;&#0;", "?????"},
      {"&unknown; &AMP; &amp &#; &#x; &#12a; & ;", "&unknown; &AMP; &amp &#; &#x; &#12a; & ;"},
      {"&amp;amp;", "&amp;"},
      {"trailing &", "trailing &"},
      {"runs &lt;between&gt; references stay whole", "runs <between> references stay whole"},
      {"&&amp;&", "&&&"},
      {"no references at all", "no references at all"},
      {"", ""},
  };
  for (const auto& [text, expected] : cases) {
    std::string decoded = text;
    DecodeEntities(decoded);
    EXPECT_EQ(decoded, expected) << text;
  }
}

TEST(EntityCodecTest, EncodeThenDecodeKeepsAnyLatin1Text) {
  std::string every;
  for (int c = 1; c < 256; ++c) every += static_cast<char>(c);
  for (const std::string& text : {every, std::string("&amp;&#65;"), std::string()}) {
    std::string roundTrip = EncodeEntities(text);
    DecodeEntities(roundTrip);
    EXPECT_EQ(roundTrip, text);
  }
}

}  // namespace
}  // namespace corvane::xml
