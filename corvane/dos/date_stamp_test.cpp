#include "corvane/dos/date_stamp.h"

#include <gtest/gtest.h>

namespace corvane::dos {
namespace {

time_t LocalTime(int year, int month, int day, int hour, int minute, int second) {
  tm local{};
  local.tm_year = year - 1900;
  local.tm_mon = month - 1;
  local.tm_mday = day;
  local.tm_hour = hour;
  local.tm_min = minute;
  local.tm_sec = second;
  local.tm_isdst = -1;
  return mktime(&local);
}

struct DateCase {
  int year, month, day, hour, minute, second;
  long nanoseconds;
  DateStamp stamp;
};

// Local times, so the table holds in every time zone.
const DateCase kDates[] = {
    {1978, 1, 1, 0, 0, 0, 0, {0, 0, 0}},
    {1978, 1, 2, 0, 1, 0, 0, {1, 1, 0}},
    {1977, 12, 31, 23, 59, 0, 0, {-1, 1439, 0}},
    {2000, 1, 1, 12, 30, 15, 500'000'000, {8035, 750, 775}},
    {2024, 2, 29, 23, 59, 59, 980'000'000, {16860, 1439, 2999}},
};

TEST(DateStamp, FromTime) {
  for (const DateCase& c : kDates) {
    const DateStamp got = DateStampFromTime(
        LocalTime(c.year, c.month, c.day, c.hour, c.minute, c.second), c.nanoseconds);
    EXPECT_EQ(got.ds_Days, c.stamp.ds_Days) << c.year << "-" << c.month << "-" << c.day;
    EXPECT_EQ(got.ds_Minute, c.stamp.ds_Minute) << c.year << "-" << c.month << "-" << c.day;
    EXPECT_EQ(got.ds_Tick, c.stamp.ds_Tick) << c.year << "-" << c.month << "-" << c.day;
  }
}

TEST(DateStamp, ToTime) {
  for (const DateCase& c : kDates) {
    const timespec got = TimeFromDateStamp(c.stamp);
    EXPECT_EQ(got.tv_sec, LocalTime(c.year, c.month, c.day, c.hour, c.minute, c.second))
        << c.year << "-" << c.month << "-" << c.day;
    EXPECT_EQ(got.tv_nsec, c.nanoseconds) << c.year << "-" << c.month << "-" << c.day;
  }
}

TEST(DateStamp, ToTimeCarriesOverflowingMinutesAndTicks) {
  EXPECT_EQ(TimeFromDateStamp({0, 24 * 60 + 60, 0}).tv_sec, LocalTime(1978, 1, 2, 1, 0, 0));
  EXPECT_EQ(TimeFromDateStamp({0, 0, 61 * TICKS_PER_SECOND}).tv_sec,
            LocalTime(1978, 1, 1, 0, 1, 1));
}

}  // namespace
}  // namespace corvane::dos
