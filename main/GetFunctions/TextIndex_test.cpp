// The index answers what walking through the text answers, for the code:
// brackets and boundaries in comments, literals and preprocessor lines do
// not count.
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
  }
}

TEST(TextIndex, PairsOnlyTheBracketsOfTheCode) {
  struct Case {
    const char* name;
    const char* text;
    const char* open;   // the first occurrence of this is a bracket asked about
    const char* close;  // its partner: the last occurrence of this; "" none
  };
  const Case cases[] = {
      {"plain", "f(a) { g(b); }", "{", "}"},
      {"brace in string", "f() { puts(\"\\\"{}}}\"); }", "{", "; }"},
      {"brace in character", "f() { c = '}'; }", "{", "; }"},
      {"brace in comment", "f() { /* } */ }", "{", " }"},
      {"brace in line comment", "f() { // }\n}", "{", "\n}"},
      {"paren in comment", "f(int a /* (x */) {}", "(", ") {"},
      {"directive line", "f() {\n#define OPEN {\n}", "{", "\n}"},
      {"continued directive", "f() {\n#define M do { \\\n } while (0)\n}", "{", "\n}"},
      {"comment across a directive's end", "f() {\n#if A /* {\n} */\n}", "{", "\n}"},
      {"no partner", "f() { {", "{", ""},
  };
  for (const Case& c : cases) {
    std::string text = c.text;
    vendral::TextIndex index(text.c_str(), text.size());
    size_t open = text.find(c.open);
    const char* partner = index.Partner(text.c_str() + open);
    if (*c.close) {
      size_t close = text.rfind(c.close) + std::string(c.close).find_first_of(")}");
      EXPECT_EQ(partner, text.c_str() + close) << c.name;
      EXPECT_EQ(index.Partner(partner), text.c_str() + open) << c.name;
    } else {
      EXPECT_EQ(partner, nullptr) << c.name;
    }
  }
}

TEST(TextIndex, DeclarationBoundariesSkipLiteralsAndWholeDirectives) {
  struct Case {
    const char* name;
    const char* text;
    const char* answer;  // the text from the boundary before the last "f("; "" none
  };
  const Case cases[] = {
      {"semicolon", "int a;\nint f(void)", ";\nint f(void)"},
      {"in a string", "x; s = \"}\";\nint f(void)", ";\nint f(void)"},
      {"url in a string", "x; u = \"http://x\";\nint f(void)", ";\nint f(void)"},
      {"in a character", "x; c = ';' + 1\nint f(void)", "; c = ';' + 1\nint f(void)"},
      {"continued define", "x;\n#define M do { } \\\n  while (0)\nint f(void)", "\nint f(void)"},
      {"include", "x;\n#include <a.h>\nint f(void)", "\nint f(void)"},
      {"comment", "x} /* ; */ int f(void)", "} /* ; */ int f(void)"},
      {"at the start", "#include <a.h>\nint f(void)", ""},
  };
  for (const Case& c : cases) {
    std::string text = c.text;
    vendral::TextIndex index(text.c_str(), text.size());
    const char* boundary = index.DeclarationBoundary(text.c_str() + text.rfind("f("));
    EXPECT_EQ(boundary ? std::string(boundary) : "", c.answer) << c.name;
  }
}

class TextIndexAgreement : public QuickLinkFixture {};

// Without comments, literals or directives the code is all the text, and
// the index must agree with the plain walks.
TEST_F(TextIndexAgreement, WithTheWalksOnPlainTexts) {
  std::mt19937 random(7);
  const std::string alphabet = "(){}\n ;ab";
  for (int round = 0; round < 300; ++round) {
    std::string text(1 + random() % 80, ' ');
    for (char& c : text) c = alphabet[random() % alphabet.size()];
    vendral::TextIndex index(text.c_str(), text.size());
    int32_t newlines = 0;
    for (size_t i = 0; i < text.size(); ++i) {
      const char* pos = text.c_str() + i;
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
