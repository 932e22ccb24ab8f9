#pragma once
// The yearly return of a date: a Gregorian date, or a lunar date on a lunar calendar (the computed
// one of ChineseCalendar.h by default; the rows pass the calendar they show, app/LunarDays.h), and
// the day it falls on in each later year.
//
//   const TAnniversary mum{.Lunar = true, .Year = 1960, .Month = 8, .Day = 15};
//   FirstDayOf(mum)                              // 1960-10-05
//   OccurrenceIn(mum, 2026)->Day                 // 2026-09-25 (中秋), Years 66, no rule
//   const TAnniversary leap{.Lunar = true, .Year = 1990, .Month = 5, .Day = 1, .IsLeap = true};
//   OccurrenceIn(leap, 2009)                     // 2009-06-23 (闰五月初一), no rule
//   OccurrenceIn(leap, 2026)                     // 2026-06-15 (五月初一), NoLeapMonth
//   const TAnniversary leapDay{.Year = 1996, .Month = 2, .Day = 29};
//   OccurrenceIn(leapDay, 2025)                  // 2025-02-28, CommonYear
//   OccurrencesFrom(mum, DayNumberFromCivil(2026, 1, 1), 3)  // 2026-09-25, 2027-09-15, 2028-10-03
//
// The rules, one for each year and applied the same way everywhere:
//   - a leap-month date falls in that year's leap month of the same number when there is one, else
//     in the regular month of that number (NoLeapMonth), or, with LeapRule LeapYearsOnly, not at
//     all that year;
//   - a 三十 falls on the month's 廿九 when the month has 29 days (NoDay30), or, with Day30Rule
//     NextMonthFirst, on the next day, the next month's 初一 (Day30NextMonth);
//   - a Gregorian 29 February falls on 28 February in a common year (CommonYear); a Julian
//     anniversary recurs on its Julian month and day, its 29 February likewise in a Julian common year.
// A lunar anniversary's years are lunar years (the occurrence in lunar year Y may lie in January of
// the Gregorian year Y + 1); a Gregorian one's are Gregorian years, a Julian one's Julian years.
//
// Error policy: nothing raises. FirstDayOf answers nullopt for a date that does not exist (no such
// leap month that year, a 三十 of a 29-day month, fields out of range) or that lies after
// 9999-12-31; OccurrenceIn answers nullopt for a year before the first date's, after 9999, whose
// day lies after 9999-12-31, or that lacks the month. OccurrencesFrom stops at 9999-12-31, so it
// may give fewer than asked.
#include <cstdint>
#include <optional>
#include <vector>

#include "calendar/lunar/LunarToSolar.h"

namespace datecalc::almanac {

// A lunar calendar as the rules need it: the length of a month of a year (0 when that year has no
// such month), the day number of a lunar date (nullopt when there is none) and the lunar year a day
// lies in (nullopt outside the calendar's range).
struct TLunarCalendarSource {
    std::int32_t (*MonthDays)(std::int32_t year, std::int32_t month, bool isLeap);
    std::optional<std::int64_t> (*DayOf)(const TLunarDate& date);
    std::optional<std::int32_t> (*YearOfDay)(std::int64_t day);
};
// The computed calendar of ChineseCalendar.h.
extern const TLunarCalendarSource kComputedLunarCalendar;

// What a leap-month date does in a year without that leap month, and a 三十 in a 29-day month.
enum class TLeapMonthRule : std::uint8_t { RegularMonth, LeapYearsOnly };  // 按本月 | 只在闰年
enum class TDay30Rule : std::uint8_t { Day29, NextMonthFirst };           // 廿九 | 次月初一

struct TAnniversary {
    bool Lunar = false;
    std::int32_t Year = 0;   // [1, 9999]
    std::int32_t Month = 0;  // [1, 12]
    std::int32_t Day = 0;    // [1, 30] lunar, [1, 31] Gregorian
    bool IsLeap = false;     // lunar only: the leap month after month `Month`
    bool Julian = false;     // not lunar: a date of the Julian calendar, which its occurrences keep
    TLeapMonthRule LeapRule = TLeapMonthRule::RegularMonth;
    TDay30Rule Day30Rule = TDay30Rule::Day29;
};

// Which rule moved the day in a year; several may apply at once (a 闰五月三十 in a year without 闰五月
// whose 五月 has 29 days).
enum TAnniversaryRule : std::uint32_t {
    kNoRule = 0,
    kNoLeapMonth = 1u << 0,  // 当年无闰X月，按X月
    kNoDay30 = 1u << 1,      // 当月无三十，按廿九
    kCommonYear = 1u << 2,   // 平年按2月28日
    kDay30NextMonth = 1u << 3,  // 当月无三十，按次月初一 (TDay30Rule::NextMonthFirst)
};

struct TOccurrence {
    std::int64_t Day;     // day number (days since 1899-12-30)
    std::int32_t Year;    // the lunar or Gregorian year of the occurrence
    std::int32_t Years;   // Year - the first date's year: whole years since the first date
    std::uint32_t Rules;  // TAnniversaryRule bits
};

std::optional<std::int64_t> FirstDayOf(const TAnniversary& date,
                                       const TLunarCalendarSource& lunar = kComputedLunarCalendar);
std::optional<TOccurrence> OccurrenceIn(const TAnniversary& date, std::int32_t year,
                                        const TLunarCalendarSource& lunar = kComputedLunarCalendar);
// Up to `count` occurrences on or after the day `today`, in order; the first date itself counts
// (Years 0). Empty when the first date does not exist. A year without the month (possible only in
// the issued calendars of the past) is passed over.
std::vector<TOccurrence> OccurrencesFrom(const TAnniversary& date, std::int64_t today, std::int32_t count,
                                         const TLunarCalendarSource& lunar = kComputedLunarCalendar);

}  // namespace datecalc::almanac
