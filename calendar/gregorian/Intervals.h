#pragma once
// Differences and shifts of date-times, all on the true timeline of core/DateTime.h.
//
//   WholeDaysBetween(MakeDate(2020,1,1), MakeDateTime(2020,1,2,12,0,0,0))   // 1
//   TimeSpanBetween(1, MakeDate(2020,1,1), MakeDateTime(2020,1,1,1,30,0,0))  // 1.5 (hours)
//   AddDays(MakeDate(2020,3,1), -1)                                          // 2020-02-29
//   ShiftDateTime(MakeDateTime(2020,12,31,23,0,0,0), 2, 0, 0, 0)            // 2021-01-01 01:00
#include <cstdint>

#include "core/DateTime.h"

namespace datecalc {

// to - from in days, truncated toward zero; positive when `to` is later.
std::int64_t WholeDaysBetween(TDateTime from, TDateTime to) noexcept;

// Signed span from `from` to `to` in whole seconds, expressed in hours (scale 1), minutes (2) or
// seconds (any other scale). The magnitude is rounded to whole seconds (ties to even) first.
double TimeSpanBetween(std::int32_t scale, TDateTime from, TDateTime to) noexcept;

TDateTime AddDays(TDateTime value, std::int64_t days) noexcept;  // the time of day stays

// AddHours, then AddMinutes, AddSeconds and AddMilliseconds, each on the previous result.
TDateTime ShiftDateTime(TDateTime value, std::int64_t hours, std::int64_t minutes, std::int64_t seconds,
                        std::int64_t milliseconds) noexcept;

}  // namespace datecalc
