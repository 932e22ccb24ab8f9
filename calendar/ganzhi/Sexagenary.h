#pragma once
// The sixty stem-branch names (干支) of years, lunar months, days and two-hour periods.
//
// Every name is one entry of SexagenaryNames, chosen by a position counted from a fixed anchor and
// reduced into 0..59: the year 1984 (and year 4) is 甲子, the day 1900-02-20 is 甲子, the two-hour
// period from 1974-07-21 23:00 to 1974-07-22 00:59:59 is 甲子, and lunar month 1 of a year takes its
// position from the stem of the year.
//
//   YearGanZhi(2020)                                     // u"庚子"
//   YearGanZhi(0)                                        // u"庚申"
//   MonthGanZhi(2018, 12)                                // u"乙丑" (position 50 + 12 - 1 wraps to 1)
//   DayGanZhi(MakeDate(1900, 2, 20))                     // u"甲子"
//   DayGanZhi(MakeDateTime(1900, 2, 19, 23, 0, 0, 0))    // u"癸亥" (the time of day plays no part)
//   HourGanZhi(MakeDateTime(2019, 1, 12, 23, 12, 39, 0)) // u"丙子" (23:00 opens the next day's 子 period)
//   DateGanZhi(MakeDate(2020, 1, 24))                    // {u"己亥", u"丁丑", u"丙寅"}
//
// The day and period names hold on both sides of 1899-12-30: days are counted on the true timeline
// and every two-hour period is two hours long there too. DateGanZhi follows the lunar month, and its
// year changes at the lunar new year; outside the lunar table (Gregorian years other than
// 1901..2050) it takes the Gregorian year and month 0. None of the routines fails.
#include <cstdint>
#include <string_view>

#include "core/DateTime.h"

namespace datecalc {

// Index 0..59: stem number index mod 10, branch number index mod 12.
inline constexpr std::u16string_view SexagenaryNames[60] = {
    u"甲子", u"乙丑", u"丙寅", u"丁卯", u"戊辰", u"己巳", u"庚午", u"辛未", u"壬申", u"癸酉",
    u"甲戌", u"乙亥", u"丙子", u"丁丑", u"戊寅", u"己卯", u"庚辰", u"辛巳", u"壬午", u"癸未",
    u"甲申", u"乙酉", u"丙戌", u"丁亥", u"戊子", u"己丑", u"庚寅", u"辛卯", u"壬辰", u"癸巳",
    u"甲午", u"乙未", u"丙申", u"丁酉", u"戊戌", u"己亥", u"庚子", u"辛丑", u"壬寅", u"癸卯",
    u"甲辰", u"乙巳", u"丙午", u"丁未", u"戊申", u"己酉", u"庚戌", u"辛亥", u"壬子", u"癸丑",
    u"甲寅", u"乙卯", u"丙辰", u"丁巳", u"戊午", u"己未", u"庚申", u"辛酉", u"壬戌", u"癸亥",
};

// One row per stem of the year: the stems sharing it and the position of lunar month 1.
struct TFirstMonthRow {
    char16_t Stem;
    char16_t OtherStem;
    std::int32_t Position;
};
// Index 0..4, in the order 甲/己, 乙/庚, 丙/辛, 丁/壬, 戊/癸.
inline constexpr TFirstMonthRow FirstMonthPositions[5] = {
    {u'甲', u'己', 2},   // 丙寅
    {u'乙', u'庚', 14},  // 戊寅
    {u'丙', u'辛', 26},  // 庚寅
    {u'丁', u'壬', 38},  // 壬寅
    {u'戊', u'癸', 50},  // 甲寅
};

// The position p reduced into 0..59, also for negative p.
std::int32_t CyclePosition(std::int64_t p) noexcept;

std::u16string_view YearGanZhi(std::int64_t year) noexcept;
// lunarMonth 1..12, or 0 for a date outside the lunar table (the position before month 1).
std::u16string_view MonthGanZhi(std::int64_t year, std::int32_t lunarMonth) noexcept;
std::u16string_view DayGanZhi(TDateTime x) noexcept;
// The position 0..59 of a day (days from 1899-12-30): its stem is position % 10 (0 = 甲, 6 = 庚),
// its branch position % 12 (0 = 子, 7 = 未). DayCyclePosition(DayNumberFromCivil(2000, 1, 1)) is 54 (戊午).
std::int32_t DayCyclePosition(std::int64_t dayNumber) noexcept;
std::u16string_view HourGanZhi(TDateTime x) noexcept;

struct TDateGanZhi {
    std::u16string_view Year;
    std::u16string_view Month;
    std::u16string_view Day;
};
// The year and month names follow the lunar calendar (the year changes at the lunar new year, a leap
// month shares the name of the month it follows); the day name is DayGanZhi(x).
TDateGanZhi DateGanZhi(TDateTime x);
TDateGanZhi DateGanZhi(const TCivilDay& day) noexcept;  // the same of a day already split

}  // namespace datecalc
