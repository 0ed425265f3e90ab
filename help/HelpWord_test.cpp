/*
 * Checks the word and literal rules with tables of marked texts. At turns each marked text into a
 * plain text and an offset, which go to InsideLiteral or FindHelpWord, and the results are
 * compared with the row's expected values. MatchName and IsStatementText take no cursor and are
 * checked by direct calls.
 */
#include "help/HelpWord.h"

#include <gtest/gtest.h>

namespace vendral {
namespace {

// "|" marks the cursor.
struct Cursor {
  std::string text;
  size_t at;
};
// The mark must be present, and only the first one is taken out: "Op|en(name)" becomes
// "Open(name)" with the offset 2. A text under test therefore can't contain a "|" of its own
// before the cursor.
Cursor At(const std::string& marked) {
  size_t at = marked.find('|');
  return {marked.substr(0, at) + marked.substr(at + 1), at};
}

struct LiteralCase {
  const char* name;
  const char* marked;
  bool inside;
};

TEST(InsideLiteral, QuotesBeforeTheCursor) {
  const LiteralCase cases[] = {
      {"no quotes", "Open(|", false},
      {"odd double quotes", "puts(\"abc|", true},
      {"even double quotes", "puts(\"abc\")|", false},
      {"odd single quotes", "c = 'a|", true},
      {"escaped quote inside", "puts(\"a\\\"b|", true},
      {"escaped quote closed", "puts(\"a\\\"b\"); |", false},
      {"double quote in a character", "c = '\"'; Op|", false},
      {"apostrophe in a comment", "/* don't */ Op|", false},
      {"apostrophe in a line comment", "// it's\nOp|", false},
      {"quote in an open comment", "/* \"|", false},
      {"string ends at its line", "x = \"abc\nOp|", false},
      {"cursor on the opening quote", "puts(|\"a\")", false},
  };
  // The rows share one expectation, so the name is printed to tell which of them failed.
  for (const LiteralCase& c : cases) {
    Cursor cursor = At(c.marked);
    EXPECT_EQ(InsideLiteral(cursor.text, cursor.at), c.inside) << c.name;
  }
}

// memberOf and objectWord are expected separately because they differ when nothing follows the
// "->": the object then becomes the word, and objectWord is left empty while memberOf is not.
struct WordCase {
  const char* name;
  const char* marked;
  const char* word;
  const char* memberOf;
  const char* objectWord;
  bool call;
};

// The rows also fix what counts as a separator: a colon does not, so Shape::ar is one word and
// label: keeps its colon, which BuildCategories relies on when it strips one later. A lone "-"
// does separate, but gives no object word.
TEST(FindHelpWord, WordsAroundTheCursor) {
  const WordCase cases[] = {
      {"a prefix", "  IDO|", "IDO", "", "", false},
      {"after ->", "IDOS->Op|", "Op", "IDOS", "IDOS", false},
      {"after a full stop", "s.mem|", "mem", "s", "s", false},
      {"nothing after ->", "IDOS->|", "IDOS", "IDOS", "", false},
      {"blank after ->", "IDOS-> |", "IDOS", "IDOS", "", false},
      {"on the call's (", "Open|(name)", "Open", "", "", true},
      {"followed by (", "Op|en(name)", "Open", "", "", true},
      {"typed (", "Open(|", "", "", "", false},
      {"a word and a blank", "Node |", "Node", "", "", false},
      {"after an argument and a blank", "Open(name, |", "", "", "", false},
      {"qualified", "Shape::ar|", "Shape::ar", "", "", false},
      {"start of the text", "|", "", "", "", false},
      {"minus without >", "a-b|", "b", "", "", false},
      {"word ends in a colon", "label:|", "label:", "", "", false},
      {"cursor on a closing bracket", "f(Op|)", "Op", "", "", false},
      {"cursor on a comma", "f(Op|, 1)", "Op", "", "", false},
      {"cursor before a word", "IDOS->|Open", "Open", "IDOS", "IDOS", false},
  };
  for (const WordCase& c : cases) {
    Cursor cursor = At(c.marked);
    HelpWord word = FindHelpWord(cursor.text, cursor.at);
    EXPECT_EQ(word.word, c.word) << c.name;
    EXPECT_EQ(word.memberOf, c.memberOf) << c.name;
    EXPECT_EQ(word.objectWord, c.objectWord) << c.name;
    EXPECT_EQ(word.call, c.call) << c.name;
  }
}

TEST(MatchName, PrefixWholeAndCase) {
  EXPECT_TRUE(MatchName("Op", "Open", false, true));
  EXPECT_FALSE(MatchName("op", "Open", false, true));
  EXPECT_TRUE(MatchName("op", "Open", false, false));
  EXPECT_FALSE(MatchName("Open", "Op", false, false)) << "a candidate shorter than the word";
  EXPECT_FALSE(MatchName("Open", "OpenFromLock", true, false));
  EXPECT_TRUE(MatchName("open", "Open", true, false));
  // The bytes E9 and C9 are the small and capital e with acute in Latin-1, so folding ASCII
  // letters alone would fail here.
  EXPECT_TRUE(MatchName("\xe9t\xe9", "\xc9T\xc9", true, false)) << "Latin-1 case";
}

// The refused texts cover both conditions: iface_t and switcher go on with an identifier character
// after the keyword, and in the last one the keyword isn't at the start.
TEST(IsStatementText, KeywordsOnlyAsWholeWords) {
  EXPECT_TRUE(IsStatementText("if (x)"));
  EXPECT_TRUE(IsStatementText("IF(x)"));
  EXPECT_TRUE(IsStatementText("switch (mode)"));
  EXPECT_FALSE(IsStatementText("iface_t *get_iface(void)"));
  EXPECT_FALSE(IsStatementText("switcher *make(void)"));
  EXPECT_FALSE(IsStatementText("int if_count(void)"));
}

}  // namespace
}  // namespace vendral
