// The index answers exactly what walking through the text answers.
#include "main/GetFunctions/TextIndex.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "main/GetFunctions/IsInComment.h"
#include "main/GetFunctions/QuickLinkFixture.h"

namespace quicklink_test {
namespace {

TEST(IsInComment, JudgesFromTheTextBefore) {
  struct Case {
    const char* text;
    const char* at;  // the first occurrence of this is asked about
    bool inComment;
  };
  const Case cases[] = {
      {"a; /* x; */ y;", "x;", true},
      {"a; /* x */ y;", "y;", false},
      {"a; // x;\ny;", "x;", true},
      {"a; // x\ny;", "y;", false},
      {"x //* y;", "y;", true},          // "//*" opens a line comment, not a block
      {"/* a */ x /*/ y;", "y;", true},  // "/*/" opens and does not close
      {"*/ x; /* y", "x;", false},
      {"/* x;", "x;", false},          // a comment in the first two characters is not seen
      {"s = \"/*\"; x;", "x;", true},  // strings are not looked at
  };
  for (const Case& c : cases) {
    std::string text = c.text;
    const char* pos = text.c_str() + text.find(c.at);
    EXPECT_EQ(vendral::IsInComment(text.c_str(), pos), c.inComment) << c.text;
    vendral::TextIndex index(text.c_str(), text.size());
    EXPECT_EQ(index.IsInComment(pos), c.inComment) << c.text;
  }
}

class TextIndexAgreement : public QuickLinkFixture {};

TEST_F(TextIndexAgreement, WithTheWalksOnRandomTexts) {
  std::mt19937 random(7);
  const std::string alphabet = "/*(){}\n ;#\"ab";
  for (int round = 0; round < 300; ++round) {
    std::string text(1 + random() % 80, ' ');
    for (char& c : text) c = alphabet[random() % alphabet.size()];
    vendral::TextIndex index(text.c_str(), text.size());
    int32_t newlines = 0;
    for (size_t i = 0; i < text.size(); ++i) {
      const char* pos = text.c_str() + i;
      ASSERT_EQ(index.IsInComment(pos), vendral::IsInComment(text.c_str(), pos))
          << Quoted(text) << " at " << i;
      ASSERT_EQ(index.NewlinesBefore(pos), newlines) << Quoted(text) << " at " << i;
      newlines += text[i] == '\n';
      if (std::string("(){}").find(text[i]) != std::string::npos) {
        ASSERT_EQ(index.Partner(pos), host()->FindMatchingBracket(text.c_str(), pos, nullptr))
            << Quoted(text) << " at " << i;
      }
    }
  }
}

}  // namespace
}  // namespace quicklink_test
