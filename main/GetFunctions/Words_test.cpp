// Word-level answers: separators, reserved words, numbers, prototypes and
// declaration starts.
#include <gtest/gtest.h>

#include <string>

#include "main/GetFunctions/Prototype.h"
#include "main/GetFunctions/QuickLinkFixture.h"
#include "main/GetFunctions/Recognizers.h"
#include "main/GetFunctions/ReservedWords.h"

namespace quicklink_test {
namespace {

class Words : public QuickLinkFixture {};

TEST_F(Words, SeparatorsEndWords) {
  const std::string separators = "/*+-(){}[]\\&^%$!<>?#;,|=.\"'`@ \t\n";
  for (int ch = 0; ch < 256; ++ch) {
    bool expected =
        ch < 0x21 || ch == 0xA6 || separators.find(static_cast<char>(ch)) != std::string::npos;
    if (ch == 0) expected = true;
    EXPECT_EQ(main()->IsWordSeparator(main(), static_cast<uint8_t>(ch)), expected ? 1 : 0)
        << "character " << ch;
  }
}

TEST(ReservedWords, MatchWholeWordsWithCaseIgnored) {
  for (const char* word : {"if", "IF", "While", "_Static_assert", "string", "xor_eq", "typeof"}) {
    EXPECT_TRUE(vendral::IsReservedWord(word)) << word;
  }
  for (const char* word : {"iff", "i", "", "main", "_Bool_", "std::string", "unsigned int"}) {
    EXPECT_FALSE(vendral::IsReservedWord(word)) << word;
  }
}

TEST(ParseNumber, ReadsHexAndDecimal) {
  struct Case {
    const char* text;
    bool read;
    int32_t number;
  };
  const Case cases[] = {
      {"5", true, 5},      {"0x1F", true, 31},  {"0X10", true, 0}, {"-3", true, -3},
      {"12abc", true, 12}, {"1 << 3", true, 1}, {"0x", false, 0},  {"-", false, 0},
      {"LIMIT", false, 0}, {"", false, 0},      {"(1)", false, 0}, {"0xFFFFFFFF", true, -1},
  };
  for (const Case& c : cases) {
    int32_t number = 0;
    EXPECT_EQ(vendral::ParseNumber(c.text, number), c.read) << c.text;
    if (c.read) {
      EXPECT_EQ(number, c.number) << c.text;
    }
  }
}

TEST_F(Words, PrototypesAreCleaned) {
  struct Case {
    const char* text;
    const char* cleaned;
  };
  const Case cases[] = {
      {"int main(int argc,\n\t char **argv) {\n  body", "int main(int argc, char **argv)"},
      {"static int /* kind */ f(void) const", "static int f(void)"},
      {"int f(int a, // first\n int b)", "int f(int a, int b)"},
      {"** comment end */ int f(x)", "comment end int f(x)"},
      {"  \n*/ void g(void)", "void g(void)"},
      {"int f(unclosed", "int f(unclosed"},
      {"12 int x", "int x"},
  };
  for (const Case& c : cases) {
    std::string text = c.text;
    vendral::CleanPrototype(host(), text);
    EXPECT_EQ(text, c.cleaned) << Quoted(c.text);
  }
  std::string spaced = "a \t\n  b";
  EXPECT_EQ(vendral::CollapseSpaces(spaced), 3u);
  EXPECT_EQ(spaced, "a b");
}

TEST_F(Words, DeclarationsStartAfterTheLastStatement) {
  struct Case {
    const char* text;
    const char* from;   // the position asked about: the last occurrence of this
    const char* start;  // the answer: the text from there
  };
  const Case cases[] = {
      {"int a;\nint f(void)", "f(", ";\nint f(void)"},
      {"} /* ; */ int f(void)", "f(", "} /* ; */ int f(void)"},
      {"x; // ;\nint f(void)", "f(", "; // ;\nint f(void)"},
      {"x;\n#include <a.h>\nint f(void)", "f(", "\nint f(void)"},
      {"x;\n#define A \\\n  1\nint f(void)", "f(", "\nint f(void)"},
      {"x; s = \"#\" int f(void)", "f(", "; s = \"#\" int f(void)"},
      {"#include <a.h>\nint f(void)", "f(", "#include <a.h>\nint f(void)"},
      {"int f(void)", "f(", "int f(void)"},
      {";f", "f", ";f"},
  };
  for (const Case& c : cases) {
    std::string text = c.text;
    const char* pos = text.c_str() + text.rfind(c.from);
    const char* start = main()->FindDeclarationStart(main(), app(), text.c_str(), pos);
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(std::string(start), c.start) << Quoted(c.text);
  }
  // Positions past the text's end are held to it (the buffer keeps the
  // pointer itself valid).
  const char text[128] = "a; b";
  EXPECT_EQ(main()->FindDeclarationStart(main(), app(), text, text + 100), text + 1);
  EXPECT_EQ(main()->FindDeclarationStart(main(), app(), text, nullptr), text);
  EXPECT_EQ(main()->FindDeclarationStart(main(), app(), nullptr, nullptr), nullptr);
}

TEST_F(Words, KeywordsMustStandAlone) {
  EXPECT_EQ(Dump(ScanText("#defineX 1\nsubclass A { int x; };\nx.union y { int z; };\n")), "");
  // "enumerate" passes the "enum" test, then fails for want of white space.
  EXPECT_EQ(Dump(ScanText("enumerate { A };\nenum\nColour { RED };\n")),
            "enumerations:\n  3-3 \"Colour\" level=2\n    3-3 \"RED\" text=\"0\" level=3 "
            "of=\"Colour\"\n");
}

}  // namespace
}  // namespace quicklink_test
