#include "help/ArgumentCall.h"

#include <gtest/gtest.h>

namespace vendral {
namespace {

struct CallCase {
  const char* name;
  const char* marked;  // "|" is the cursor
  bool found;
  const char* function;
  int32_t argument;
};

TEST(FindArgumentCall, TheCallTheCursorIsIn) {
  const CallCase cases[] = {
      {"first argument", "x = Open(|", true, "Open", 1},
      {"second after a blank", "x = Open(name, |", true, "Open", 2},
      {"inner call closed", "f(a, g(b, c), |", true, "f", 3},
      {"inside the inner call", "f(a, g(b, |", true, "g", 2},
      {"comma in a string", "printf(\"%d, %d\", |", true, "printf", 2},
      {"bracket in a character", "f(')', ',', |", true, "f", 3},
      {"comma in a comment", "f(a /* , */, |", true, "f", 2},
      {"over lines", "f(a,\n  b,\r\n  |", true, "f", 3},
      {"member call", "IDOS->Open(name, |", true, "Open", 2},
      {"an assignment ends the walk", "f(a = b, |", false, "", 0},
      {"no call", "a + b|", false, "", 0},
      {"nothing before (", "(a, |", false, "", 0},
  };
  for (const CallCase& c : cases) {
    std::string text = c.marked;
    size_t cursor = text.find('|');
    text.erase(cursor, 1);
    ArgumentCall call = FindArgumentCall(text, 0, cursor);
    EXPECT_EQ(call.found, c.found) << c.name;
    if (!c.found) continue;
    EXPECT_EQ(call.function, c.function) << c.name;
    EXPECT_EQ(call.argument, c.argument) << c.name;
  }
}

TEST(FindArgumentCall, StopsAtTheStatementStart) {
  std::string text = "f(a); g(b, c";
  EXPECT_FALSE(FindArgumentCall(text, 5, 5).found);
  ArgumentCall call = FindArgumentCall(text, 5, text.size());
  EXPECT_EQ(call.function, "g");
  EXPECT_EQ(call.argument, 2);
}

}  // namespace
}  // namespace vendral
