/*
 * Checks labels by what they show: Show turns the parts into one string with angle brackets round
 * the highlighted ones, so one comparison covers both the text and where it was split. A table
 * varies the name and the argument, and separate tests cover the scroll value and the location
 * label.
 */
#include "help/HelpLabels.h"

#include <gtest/gtest.h>

namespace vendral {
namespace {

// The parts as text, with the standing-out ones in brackets.
std::string Show(const std::vector<LabelPart>& parts) {
  std::string out;
  for (const LabelPart& part : parts) {
    // Parts of another pen are appended bare, so a split between two of them would not show in the
    // result.
    out += part.lp_Pen == LABEL_HIGHLIGHTPEN ? "<" + part.lp_Text + ">" : part.lp_Text;
  }
  return out;
}

struct LabelCase {
  const char* name;
  const char* text;
  const char* entry;
  int32_t argument;
  const char* shown;
};

// Argument 4 of printf falls to its "...", while argument 3 of add, which has no variable list,
// marks nothing.
TEST(SplitTextLabel, NameAndMarkedArgument) {
  const LabelCase cases[] = {
      {"prototype", "BPTR IDOS->Open( CONST_STRPTR name, LONG accessMode )", "Open", 0,
       "BPTR IDOS-><Open>( CONST_STRPTR name, LONG accessMode )"},
      {"second argument", "BPTR IDOS->Open( CONST_STRPTR name, LONG accessMode )", "Open", 2,
       "BPTR IDOS-><Open>( CONST_STRPTR name, <LONG accessMode> )"},
      {"first argument", "int add(int a, int b)", "add", 1, "int <add>(<int a>, int b)"},
      {"past the last", "int add(int a, int b)", "add", 3, "int <add>(int a, int b)"},
      {"variable list", "int printf(const char *f, ...)", "printf", 4,
       "int <printf>(const char *f, <...>)"},
      {"function pointer argument", "void sort(int (*cmp)(int, int), int n)", "sort", 2,
       "void <sort>(int (*cmp)(int, int), <int n>)"},
      {"name as a whole word", "enum MODE MO [a.c:3]", "MO", 0, "enum MODE <MO> [a.c:3]"},
      {"interface", "struct DOSIFace *IDOS (dos/dos.h:1)", "IDOS", 0,
       "struct DOSIFace *<IDOS> (dos/dos.h:1)"},
      {"name missing", "something", "Open", 0, "something"},
  };
  for (const LabelCase& c : cases) {
    EXPECT_EQ(Show(SplitTextLabel(c.text, c.entry, c.argument).parts), c.shown) << c.name;
  }
}

TEST(SplitTextLabel, ScrollFromTheMarkedArgument) {
  TextLabel label = SplitTextLabel("int add(int a, int b)", "add", 2);
  EXPECT_EQ(label.argLength, 5u);
  // These 13 characters run from the "(" to the end of "int b"; the name before them is not
  // counted.
  EXPECT_EQ(label.marked, std::string("(int a, int b").size());
  // A width of 250 is still within the limit; 300 is past it and gives 105.
  EXPECT_EQ(LabelScroll(250, label.argLength), 0);
  EXPECT_EQ(LabelScroll(300, label.argLength), 300 + 5 - 200);
}

TEST(LocationLabel, NameStandsOut) {
  EXPECT_EQ(Show(LocationLabel("Node", "exec/nodes.h", 12)), "<Node> [exec/nodes.h:12]");
}

}  // namespace
}  // namespace vendral
