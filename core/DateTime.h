#pragma once
// The date-time value and the calendar operations every calculation relies on.
//
// A TDateTime is a double: the integral part counts days from 1899-12-30 (value 0), the fraction is
// the time of day. Before 1899-12-30 the value is negative and its fraction still means the time of
// day, so -1.25 is 1899-12-29 06:00, not 1899-12-28 18:00. In this program 0 means "no valid value".
//
//   MakeDate(2020, 5, 23)                          // 43974
//   MakeDate(1, 1, 1)                              // -693593
//   DateTimeText(u"yyyy-mm-dd hh:nn:ss", 43974.5)  // u"2020-05-23 12:00:00"
//   WeekdayNumber(MakeDate(2020, 1, 1))            // 4 (1 = Sunday .. 7 = Saturday)
//   AddHours(MakeDateTime(1899,12,29,18,0,0,0), 12)   // 1899-12-30 06:00, the value 0.25
//
// Arithmetic works on the true timeline: every shift, difference and comparison first maps the value
// to linear days (ToLinearDays), computes there and maps back (FromLinearDays). For values from
// 1899-12-30 on the two are the same number, so results there equal plain arithmetic on the value.
//
// Error policy: building from fields is strict, MakeDate and MakeDateTime throw TFailure
// (kDateEncodeMessage) for any field out of range; DateTimeText throws the same for a value outside
// the years 1..9999 rather than print a wrong year. Decomposition rounds to the millisecond, so a
// value a hair before midnight reads as the next day at 00:00:00.000, never as 24:00:00.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Text.h"

namespace datecalc {

using TDateTime = double;

inline constexpr std::int64_t kMsPerDay = 86'400'000;
inline constexpr std::int32_t kMinYear = 1;
inline constexpr std::int32_t kMaxYear = 9999;
inline constexpr std::int64_t kMinDayNumber = -693'593;    // 0001-01-01
inline constexpr std::int64_t kMaxDayNumber = 2'958'465;   // 9999-12-31
inline constexpr std::int64_t kUnixEpochDayNumber = 25'569;  // 1970-01-01

struct TDateParts {
    std::int32_t Year;   // any, proleptic Gregorian (1..9999 for writable values)
    std::int32_t Month;  // [1, 12]
    std::int32_t Day;    // [1, 31]
};

struct TTimeParts {
    std::int32_t Hour;         // [0, 23]
    std::int32_t Minute;       // [0, 59]
    std::int32_t Second;       // [0, 59]
    std::int32_t Millisecond;  // [0, 999]
};

// --- building ------------------------------------------------------------------------------
// The one day-number rule of the program: every calendar converts through these.
constexpr bool LeapYear(std::int64_t year) noexcept {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// kDaysPerMonth[m] for m in [1, 12] in a common year; entry 0 unused.
inline constexpr std::int32_t kDaysPerMonth[1 + 12] = {-1, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

constexpr std::int32_t DaysInMonth(std::int64_t year, std::int32_t month) noexcept {  // month in [1, 12]
    return (month == 2 && LeapYear(year)) ? 29 : kDaysPerMonth[month];
}

// days_from_civil counts from 1970-01-01 shifted by 719468; day numbers count from 1899-12-30.
inline constexpr std::int64_t kCivilEpochShift = 719'468 - kUnixEpochDayNumber;

// Day number (days since 1899-12-30) of a proleptic Gregorian date; no range check.
// After H. Hinnant, "chrono-Compatible Low-Level Date Algorithms", days_from_civil.
constexpr std::int64_t DayNumberFromCivil(std::int64_t year, std::int32_t month, std::int32_t day) noexcept {
    const std::int64_t y = year - (month <= 2 ? 1 : 0);
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;                          // [0, 399]
    const std::int64_t mp = month > 2 ? month - 3 : month + 9;       // [0, 11]
    const std::int64_t doy = (153 * mp + 2) / 5 + day - 1;           // [0, 365]
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;  // [0, 146096]
    return era * 146'097 + doe - kCivilEpochShift;
}

// After H. Hinnant, civil_from_days.
constexpr TDateParts CivilFromDayNumber(std::int64_t dayNumber) noexcept {
    const std::int64_t z = dayNumber + kCivilEpochShift;
    const std::int64_t era = (z >= 0 ? z : z - 146'096) / 146'097;
    const std::int64_t doe = z - era * 146'097;                                        // [0, 146096]
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36'524 - doe / 146'096) / 365;  // [0, 399]
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);                  // [0, 365]
    const std::int64_t mp = (5 * doy + 2) / 153;                                       // [0, 11]
    const std::int64_t d = doy - (153 * mp + 2) / 5 + 1;                               // [1, 31]
    const std::int64_t m = mp < 10 ? mp + 3 : mp - 9;                                  // [1, 12]
    const std::int64_t y = yoe + era * 400 + (m <= 2 ? 1 : 0);
    return {static_cast<std::int32_t>(y), static_cast<std::int32_t>(m), static_cast<std::int32_t>(d)};
}
// A date in the two forms the calendars read: its day number and its year, month and day.
struct TCivilDay {
    std::int64_t Number;  // days since 1899-12-30
    TDateParts Parts;
};

// The day of year-month-day in the years 1..9999; false for a field out of range, as
// TryMakeDateTime. The day number is DayNumberFromCivil's, counted in unsigned arithmetic as every
// year here is positive.
constexpr bool TryCivilDay(std::int32_t year, std::int32_t month, std::int32_t day, TCivilDay& out) noexcept {
    if (year < kMinYear || year > kMaxYear || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) {
        return false;
    }
    const auto y = static_cast<std::uint32_t>(year - (month <= 2 ? 1 : 0));       // [0, 9999]
    const auto mp = static_cast<std::uint32_t>(month > 2 ? month - 3 : month + 9);  // [0, 11]
    const std::uint32_t days = y * 365 + y / 4 - y / 100 + y / 400 + (153 * mp + 2) / 5 + static_cast<std::uint32_t>(day) - 1;
    out = {static_cast<std::int64_t>(days) - kCivilEpochShift, {year, month, day}};
    return true;
}

// The value of a day number and a time of day in milliseconds [0, 86'399'999]: the fraction
// counts forward from midnight on either side of 1899-12-30.
constexpr TDateTime DateTimeOfDay(std::int64_t dayNumber, std::int32_t ms) noexcept {
    const auto days = static_cast<double>(dayNumber);
    if (ms == 0) return days;
    const double time = static_cast<double>(ms) / static_cast<double>(kMsPerDay);
    return days >= 0 ? days + time : days - time;
}

static_assert(DayNumberFromCivil(1899, 12, 30) == 0 && DayNumberFromCivil(1, 1, 1) == kMinDayNumber &&
              DayNumberFromCivil(9999, 12, 31) == kMaxDayNumber);
static_assert(CivilFromDayNumber(kUnixEpochDayNumber).Year == 1970);

TDateTime MakeDate(std::int32_t year, std::int32_t month, std::int32_t day);
TDateTime MakeDateTime(std::int32_t year, std::int32_t month, std::int32_t day, std::int32_t hour,
                       std::int32_t minute, std::int32_t second, std::int32_t millisecond);
bool TryMakeDateTime(std::int32_t year, std::int32_t month, std::int32_t day, std::int32_t hour,
                     std::int32_t minute, std::int32_t second, std::int32_t millisecond,
                     TDateTime& value) noexcept;
// The same, also giving the day of the date.
bool TryMakeDateTime(std::int32_t year, std::int32_t month, std::int32_t day, std::int32_t hour,
                     std::int32_t minute, std::int32_t second, std::int32_t millisecond, TDateTime& value,
                     TCivilDay& civil) noexcept;

// --- the true timeline ---------------------------------------------------------------------
// L = trunc(v) + |v - trunc(v)|; back: day = floor(L), time = L - day, v = day + time (day >= 0)
// or day - time (day < 0).
double ToLinearDays(TDateTime value) noexcept;
TDateTime FromLinearDays(double linearDays) noexcept;

// --- splitting (rounded to the millisecond on the true timeline) ---------------------------
std::int64_t DayNumberOf(TDateTime value) noexcept;  // the day the value's date falls on
TDateParts SplitDate(TDateTime value) noexcept;
TTimeParts SplitTime(TDateTime value) noexcept;
std::int32_t YearPart(TDateTime value) noexcept;
std::int32_t MonthPart(TDateTime value) noexcept;
std::int32_t DayPart(TDateTime value) noexcept;
std::int32_t WeekdayNumber(TDateTime value) noexcept;      // 1 = Sunday .. 7 = Saturday
TCivilDay CivilDayOf(TDateTime value) noexcept;            // the day the value's date falls on
constexpr std::int32_t WeekdayNumber(const TCivilDay& day) noexcept {
    // Day number 0 (1899-12-30) was a Saturday, weekday number 7.
    const std::int64_t r = (day.Number + 6) % 7;
    return static_cast<std::int32_t>(r < 0 ? r + 8 : r + 1);
}
std::int32_t WeekdayOccurrence(TDateTime value) noexcept;  // (day of month - 1) div 7 + 1
bool IsWritable(TDateTime value) noexcept;  // finite and within 0001-01-01 .. 9999-12-31

// --- arithmetic ----------------------------------------------------------------------------
TDateTime AddDaysToValue(TDateTime value, std::int64_t days) noexcept;
TDateTime AddHours(TDateTime value, std::int64_t hours) noexcept;
TDateTime AddMinutes(TDateTime value, std::int64_t minutes) noexcept;
TDateTime AddSeconds(TDateTime value, std::int64_t seconds) noexcept;
TDateTime AddMilliseconds(TDateTime value, std::int64_t milliseconds) noexcept;
double DaysApart(TDateTime from, TDateTime to) noexcept;  // signed, to - from on the true timeline
double SecondsApart(TDateTime a, TDateTime b) noexcept;   // |b - a| x 86400
std::int32_t CompareDateTimes(TDateTime a, TDateTime b) noexcept;  // 0 within one millisecond

// --- text ----------------------------------------------------------------------------------
// "yyyy" four-digit year, "mm" month, "dd" day, "hh" hour, "nn" minute, "ss" second; other
// characters copied. Throws TFailure(kDateEncodeMessage) for a value that is not writable.
TText DateTimeText(std::u16string_view picture, TDateTime value);
void AppendDateTimeText(TText& out, std::u16string_view picture, TDateTime value);
// Appends "yyyy-mm-dd" of a writable value; the fast form of the most used picture.
void AppendIsoDate(TText& out, TDateTime value);
// The same of a date already split, in the years 1..9999 (as TryMakeDateTime accepts them).
void AppendIsoDate(TText& out, const TDateParts& date);
// kDigitPairs[2n] and kDigitPairs[2n + 1]: the two decimal digits of n in [0, 99].
inline constexpr std::array<char16_t, 200> kDigitPairs = [] {
    std::array<char16_t, 200> pairs{};
    for (std::size_t n = 0; n < 100; ++n) {
        pairs[2 * n] = static_cast<char16_t>(u'0' + n / 10);
        pairs[2 * n + 1] = static_cast<char16_t>(u'0' + n % 10);
    }
    return pairs;
}();
// Writes the ten units of "yyyy-mm-dd" of a date in the years 1..9999 to out.
constexpr void WriteIsoDate(const TDateParts& date, char16_t* out) noexcept {
    const auto pair = [out](std::size_t at, std::int32_t n) {
        out[at] = kDigitPairs[2 * static_cast<std::size_t>(n)];
        out[at + 1] = kDigitPairs[2 * static_cast<std::size_t>(n) + 1];
    };
    pair(0, date.Year / 100);
    pair(2, date.Year % 100);
    out[4] = u'-';
    pair(5, date.Month);
    out[7] = u'-';
    pair(8, date.Day);
}
// "hh:nn" or "hh:nn:ss" to a time-of-day fraction; throws TFailure on anything else.
TDateTime ParseTime(std::u16string_view text);

}  // namespace datecalc
