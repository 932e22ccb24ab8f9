#pragma once
// Where a date stands in the calendar: its weekday, the days passed and left in its year and
// month, the dates of one weekday, Mother's and Father's Day, and working days.
//
//   WeekdayName(MakeDate(2020, 1, 1))                     // u"星期三"
//   DayOfYearNumber(MakeDate(2020, 12, 31))               // 366
//   DayOfYearNumber(MakeDateTime(2020, 1, 1, 12, 0, 0, 0))  // 2: a time after 00:00 gives one more
//   DaysLeftInYear(MakeDate(2020, 1, 1))                  // 365
//   DaysLeftInMonth(MakeDate(2020, 1, 15))                // 16
//   WeekdayDatesInMonth(2020, 2, 6)                       // 2020-02-01, -08, -15, -22, -29 (Saturdays)
//   MothersDay(2020)                                      // 2020-05-10
//   FathersDay(2024)                                      // 2024-06-16
//   WorkingDaysLater(MakeDate(2020, 1, 3), 1)             // 2020-01-06: Friday, then Monday
//
// Weekday numbers are those of WeekdayNumber: 1 = Sunday .. 7 = Saturday. A weekday digit as the
// user types it is 0 = Sunday .. 6 = Saturday, standing for weekday number digit + 1.
//
// Error policy: the routines that build dates throw TFailure(kDateEncodeMessage) as MakeDate does:
// for a year outside 1..9999, a weekday digit outside 0..6 (no day of the month matches it), and a
// working-day result after 9999-12-31. The others cannot fail.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/DateTime.h"

namespace datecalc {

// Index = weekday number (1 = Sunday); element 0 is a dummy so that index equals value.
inline constexpr std::array<std::u16string_view, 1 + 7> WeekdayNames = {
    u"", u"星期日", u"星期一", u"星期二", u"星期三", u"星期四", u"星期五", u"星期六",
};

std::u16string_view WeekdayName(TDateTime value) noexcept;
constexpr std::u16string_view WeekdayName(const TCivilDay& day) noexcept {
    return WeekdayNames[static_cast<std::size_t>(WeekdayNumber(day))];
}

// ceil(value - January 1 of its year) + 1: the ordinal day, one more for a time after 00:00.
std::int32_t DayOfYearNumber(TDateTime value);

// Whole days from the value to December 31 of its year; 0 on December 31 itself.
std::int64_t DaysLeftInYear(TDateTime value);

// Whole days from the value to the last day of its own month; 0 on the last day.
std::int64_t DaysLeftInMonth(TDateTime value);

// The first day of the month whose weekday number is `weekdayNumber`, searched from day 1 upward.
TDateTime FirstWeekdayOfMonth(std::int32_t year, std::int32_t month, std::int64_t weekdayNumber);

// Every date of weekday digit `weekdayDigit` in the year, or in the month, in order.
std::vector<TDateTime> WeekdayDatesInYear(std::int32_t year, std::int32_t weekdayDigit);
std::vector<TDateTime> WeekdayDatesInMonth(std::int32_t year, std::int32_t month, std::int32_t weekdayDigit);

TDateTime MothersDay(std::int32_t year);  // the second Sunday of May
TDateTime FathersDay(std::int32_t year);  // the third Sunday of June

// The date `count` working days (Monday to Friday) after `start`: the start day is never counted,
// no holidays are known, the time of day is carried along. A count of 0 or less gives `start`.
// Constant time; the same date as stepping one day at a time and counting Mondays to Fridays.
TDateTime WorkingDaysLater(TDateTime start, std::int64_t count);

}  // namespace datecalc
