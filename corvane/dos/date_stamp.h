// DateStamps (days since 1 Jan 1978, minutes, ticks, in local time) and
// the machine's time_t.
#pragma once

#include <ctime>

#include "host/dos.h"

namespace corvane::dos {

DateStamp DateStampFromTime(time_t seconds, long nanoseconds = 0);
timespec TimeFromDateStamp(const DateStamp& date);

void DateStampNow(DateStamp& now);
// Sleeps for ticks fiftieths of a second.
void Delay(int32_t ticks);

}  // namespace corvane::dos
