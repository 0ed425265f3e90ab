/*
 * Runs FunctionInsertion over a table of its choices: after an arrow, on a line of blanks, after
 * extern, for system and user functions, and on a parenthesis. Two builders supply the function, a
 * marked string supplies document and cursor, and one loop compares the results and names the row
 * that fails.
 */
#include "help/FunctionInsertion.h"

#include <gtest/gtest.h>

namespace vendral {
namespace {

// The interface is IDOS even when the text does not hold it, which lets a row reach the fallback
// to the bare name.
FunctionText SystemOpen(bool interfaceInText, bool prototypes = true) {
  FunctionText f;
  f.text = interfaceInText ? "BPTR IDOS->Open( CONST_STRPTR name, LONG accessMode )"
                           : "BPTR Open( CONST_STRPTR name, LONG accessMode )";
  f.name = "Open";
  f.interface = "IDOS";
  f.system = true;
  f.prototypes = prototypes;
  return f;
}

// With system false, prototypes has no effect: in the middle of a line the text still starts at
// the name.
FunctionText UserAdd() {
  FunctionText f;
  f.text = "static int add(int a, int b)";
  f.name = "add";
  f.prototypes = true;
  return f;
}

struct InsertCase {
  const char* name;
  FunctionText function;
  const char* marked;  // "|" is the cursor
  const char* inserted;
};

TEST(FunctionInsertion, TheRules) {
  const InsertCase cases[] = {
      {"after ->", SystemOpen(true), "x = IDOS->|", "Open( CONST_STRPTR name, LONG accessMode )"},
      {"after -> with a typed word", SystemOpen(true), "x = IDOS->Op|",
       "Open( CONST_STRPTR name, LONG accessMode )"},
      {"empty line", SystemOpen(true), "int a;\n    |\n",
       "BPTR IDOS->Open( CONST_STRPTR name, LONG accessMode )"},
      {"after extern", SystemOpen(true), "extern |",
       "BPTR IDOS->Open( CONST_STRPTR name, LONG accessMode );\n"},
      {"from the interface on", SystemOpen(true), "x = Op|",
       "IDOS->Open( CONST_STRPTR name, LONG accessMode )"},
      {"interface not in the text", SystemOpen(false), "x = Op|",
       "Open( CONST_STRPTR name, LONG accessMode )"},
      {"without prototypes", SystemOpen(true, false), "x = Op|",
       "Open( CONST_STRPTR name, LONG accessMode )"},
      {"on the (", SystemOpen(true), "x = Open|(name)", "IDOS->Open"},
      {"user function", UserAdd(), "x = ad|", "add(int a, int b)"},
      {"user function on the (", UserAdd(), "x = ad|(1, 2)", "add"},
      {"user function on an empty line", UserAdd(), "|", "static int add(int a, int b)"},
  };
  for (const InsertCase& c : cases) {
    std::string text = c.marked;
    size_t cursor = text.find('|');
    // Erasing the marker leaves cursor on the character that followed it: in "x = Open|(name)" it
    // is 8, where the "(" then stands.
    text.erase(cursor, 1);
    EXPECT_EQ(FunctionInsertion(c.function, text, cursor), c.inserted) << c.name;
  }
}

}  // namespace
}  // namespace vendral
