#pragma once
// The four pillars (八字) of a moment: year, month, day and two-hour period, each a stem-branch name.
//
//   FourPillars(MakeDateTime(2024, 2, 4, 16, 28, 0, 0))   // {甲辰, 丙寅, 戊戌, 庚申}: 立春 2024 was at 16:26:53
//   FourPillars(MakeDateTime(2024, 2, 4, 16, 26, 0, 0))   // {癸卯, 乙丑, 戊戌, 庚申}: a minute before it
//   FourPillars(MakeDateTime(2000, 1, 1, 23, 30, 0, 0))   // day 己未, hour 甲子: 23:00 opens the next day
//   TrueSolarTime(MakeDateTime(2024, 2, 4, 12, 0, 0, 0), 75.0)  // about 2024-02-04 08:46: 3 h behind
//                                                                // UTC+8, less 14 minutes of the equation of time
//
// The year pillar changes at the instant 立春 begins, the month pillar at each 节 (小寒, 立春, 惊蛰 ..
// 大雪); both compare instants, whatever clock the time is read on. The day pillar counts civil days
// of the clock time (2000-01-01 is 戊午), a time from 23:00 on counting with the next day; the
// period follows the clock's two-hour periods, 子 from 23:00, its stem fixed by the day's.
// Moments are read as China Standard Time (UTC+8) unless an instant is given.
//
// Local true solar time = UT + longitude / 15 h + the equation of time (apparent minus mean solar
// time, -14 .. +16 minutes).
//
// Error policy: no routine fails for a clock time in 0001-01-01 .. 9999-12-31; results outside it are
// TDateTime values that are not writable, which the text routines refuse (core/DateTime.h).
#include <cstdint>
#include <string_view>

#include "core/DateTime.h"

namespace datecalc::almanac {

struct TFourPillars {
    std::u16string_view Year;
    std::u16string_view Month;
    std::u16string_view Day;
    std::u16string_view Hour;
};

// Pillars of the instant jdUt, with day and period read from `clock` (the same instant on the
// clock that decides the day: UTC+8, or local true solar time).
TFourPillars FourPillarsAt(double jdUt, TDateTime clock);
// Pillars of a China Standard Time clock reading.
TFourPillars FourPillars(TDateTime beijingTime);

// The local true solar time of a China Standard Time clock reading, at a longitude in degrees east.
TDateTime TrueSolarTime(TDateTime beijingTime, double longitudeEastDeg);

// The 八字 year and month number (1 = 寅 from 立春 .. 12 = 丑 from 小寒) of an instant.
struct TPillarMonth {
    std::int32_t Year;
    std::int32_t Month;
};
TPillarMonth PillarMonthAt(double jdUt);

}  // namespace datecalc::almanac
