/*
 * Checks with a table of cases which entries WithToolType drops, which it keeps and in what order.
 */
#include "settings/IconToolTypes.h"

#include <gtest/gtest.h>

namespace {

struct Case {
  const char* name;
  std::vector<std::string> before;
  const char* toolType;
  const char* value;
  std::vector<std::string> after;
};

class WithToolTypeTest : public ::testing::TestWithParam<Case> {};

TEST_P(WithToolTypeTest, ReplacesTheEntryOfTheName) {
  const Case& c = GetParam();
  EXPECT_EQ(vendral::WithToolType(c.before, c.toolType, c.value), c.after);
}

// In "SwitchedOff" the nine characters after the bracket match the name, so the entry goes.
// "DONOTWAITING" differs from the name as a whole and, read from its second character, starts with
// "ONOT", so it stays. The lambda makes the first field the name of the test, which must therefore
// be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, WithToolTypeTest,
    ::testing::Values(
        Case{"Empty", {}, "DONOTWAIT", nullptr, {"DONOTWAIT"}},
        Case{"ExistingInOtherCase",
             {"donotwait", "X=1"},
             "DONOTWAIT",
             nullptr,
             {"X=1", "DONOTWAIT"}},
        Case{"SwitchedOff", {"(DONOTWAIT)", "X=1"}, "DONOTWAIT", nullptr, {"X=1", "DONOTWAIT"}},
        Case{"WithValue", {"A"}, "TOOLPRI", "-120", {"A", "TOOLPRI=-120"}},
        // Only the two forms go; another value of the name stays.
        Case{"OtherValueStays", {"TOOLPRI=5"}, "TOOLPRI", "-120", {"TOOLPRI=5", "TOOLPRI=-120"}},
        Case{"LongerNameStays",
             {"DONOTWAITING"},
             "DONOTWAIT",
             nullptr,
             {"DONOTWAITING", "DONOTWAIT"}}),
    [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
