#include "corvane/paths/decimal.h"

#include <gtest/gtest.h>

namespace corvane::dos {
namespace {

TEST(StrToLong, ReadsNumbers) {
  struct Case {
    const char* text;
    int32_t used;
    int32_t value;
  };
  const Case cases[] = {
      {"0", 1, 0},
      {"42", 2, 42},
      {"42abc", 2, 42},
      {"  \t17 rest", 5, 17},
      {"-5", 2, -5},
      {"+5", 2, 5},
      {" -007", 5, -7},
      {"2147483647", 10, INT32_MAX},
      {"-2147483648", 11, INT32_MIN},
      // Out of range is clamped, and the whole number is still used.
      {"2147483648", 10, INT32_MAX},
      {"99999999999999999999x", 20, INT32_MAX},
      {"-2147483649", 11, INT32_MIN},
  };
  for (const Case& c : cases) {
    int32_t value = 12345;
    EXPECT_EQ(StrToLong(c.text, &value), c.used) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
  }
}

TEST(StrToLong, NoDigitLeavesTheValueAlone) {
  for (const char* text : {"", "   ", "-", "+ 5", "- 5", "x1", "\n5", "--5"}) {
    int32_t value = 12345;
    EXPECT_EQ(StrToLong(text, &value), -1) << text;
    EXPECT_EQ(value, 12345) << text;
  }
}

}  // namespace
}  // namespace corvane::dos
