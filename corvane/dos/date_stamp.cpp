#include "corvane/dos/date_stamp.h"

#include <chrono>
#include <thread>

namespace corvane::dos {

namespace {

constexpr long kNanosecondsPerTick = 1'000'000'000L / TICKS_PER_SECOND;

// Days from 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
int64_t DaysFromCivil(int64_t year, int month, int day) {
  year -= month <= 2 ? 1 : 0;
  const int64_t era = (year >= 0 ? year : year - 399) / 400;
  const int64_t yearOfEra = year - era * 400;
  const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

const int64_t kEpochDays = DaysFromCivil(1978, 1, 1);

}  // namespace

DateStamp DateStampFromTime(time_t seconds, long nanoseconds) {
  tm local{};
  localtime_r(&seconds, &local);
  DateStamp date;
  date.ds_Days = static_cast<int32_t>(
      DaysFromCivil(local.tm_year + 1900LL, local.tm_mon + 1, local.tm_mday) - kEpochDays);
  date.ds_Minute = local.tm_hour * 60 + local.tm_min;
  // A leap second (tm_sec 60) stays within the minute.
  const int second = local.tm_sec > 59 ? 59 : local.tm_sec;
  date.ds_Tick =
      second * TICKS_PER_SECOND + static_cast<int32_t>(nanoseconds / kNanosecondsPerTick);
  return date;
}

timespec TimeFromDateStamp(const DateStamp& date) {
  // mktime normalises day, minute and second overflow as wall-clock time,
  // so calendar arithmetic and DST are left to it.
  int32_t seconds = date.ds_Tick / TICKS_PER_SECOND;
  int32_t ticks = date.ds_Tick % TICKS_PER_SECOND;
  if (ticks < 0) {
    seconds -= 1;
    ticks += TICKS_PER_SECOND;
  }
  tm local{};
  local.tm_year = 78;
  local.tm_mon = 0;
  local.tm_mday = 1 + date.ds_Days;
  local.tm_min = date.ds_Minute;
  local.tm_sec = seconds;
  local.tm_isdst = -1;
  timespec result{};
  result.tv_sec = mktime(&local);
  result.tv_nsec = ticks * kNanosecondsPerTick;
  return result;
}

void DateStampNow(DateStamp& now) {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  now = DateStampFromTime(ts.tv_sec, ts.tv_nsec);
}

void Delay(int32_t ticks) {
  if (ticks > 0) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ticks * 1000LL / TICKS_PER_SECOND));
  }
}

}  // namespace corvane::dos
