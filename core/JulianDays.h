#pragma once
// Julian-calendar dates and the day numbers of core/DateTime.h (days since 1899-12-30), for any year:
// the years are astronomical (0 is 1 BCE, -1 is 2 BCE) and the divisions round down.
//
//   DayFromJulian(1582, 10, 4)    // -115'859, the day before the first Gregorian day 1582-10-15
//   JulianFromDay(-115'859)       // {1582, 10, 4}
//   IsJulianDateValid(1500, 2, 29) // true: every fourth year is a leap year
#include <cstdint>

#include "core/DateTime.h"

namespace datecalc {

inline constexpr std::int64_t kJdnOfDayZero = 2'415'019;       // JDN of 1899-12-30
inline constexpr std::int64_t kGregorianReformDay = -115'858;  // 1582-10-15, the first Gregorian day

struct TYmd {
    std::int64_t Year;  // astronomical: 0 is 1 BCE, -1 is 2 BCE
    std::int32_t Month, Day;
};

// Division rounded down (the day numbers and years may be negative).
constexpr std::int64_t FloorDiv(std::int64_t a, std::int64_t b) noexcept {
    return a / b - (a % b != 0 && (a < 0) != (b < 0));
}

constexpr TYmd JulianFromDay(std::int64_t day) noexcept {
    const std::int64_t c = day + kJdnOfDayZero + 32'082;
    const std::int64_t d = FloorDiv(4 * c + 3, 1461);
    const std::int64_t e = c - FloorDiv(1461 * d, 4);
    const std::int64_t m = (5 * e + 2) / 153;
    return {d - 4800 + m / 10, static_cast<std::int32_t>(m + 3 - 12 * (m / 10)),
            static_cast<std::int32_t>(e - (153 * m + 2) / 5 + 1)};
}

constexpr std::int64_t DayFromJulian(std::int64_t year, std::int32_t month, std::int32_t day) noexcept {
    const std::int64_t a = (14 - month) / 12;
    const std::int64_t y = year + 4800 - a;
    const std::int64_t m = month + 12 * a - 3;
    return day + (153 * m + 2) / 5 + 365 * y + FloorDiv(y, 4) - 32'083 - kJdnOfDayZero;
}

constexpr bool IsJulianLeapYear(std::int64_t year) noexcept { return FloorDiv(year, 4) * 4 == year; }

constexpr bool IsJulianDateValid(std::int64_t year, std::int32_t month, std::int32_t day) noexcept {
    if (month < 1 || month > 12 || day < 1) return false;
    const std::int32_t days = month == 2 ? (IsJulianLeapYear(year) ? 29 : 28) : kDaysPerMonth[month];
    return day <= days;
}

static_assert(DayFromJulian(1582, 10, 4) + 1 == kGregorianReformDay);
static_assert(kGregorianReformDay == DayNumberFromCivil(1582, 10, 15));

}  // namespace datecalc
