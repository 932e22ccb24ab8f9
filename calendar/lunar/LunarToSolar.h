#pragma once
// Lunar dates to Gregorian dates, and what LunarMonthInfo says about each lunar year.
//
//   LunarToSolar({2000, 1, 1, false})    // 2000-02-05 (36561)
//   LunarToSolar({2020, 4, 1, false})    // 2020-04-23
//   LunarToSolar({2020, 4, 1, true})     // 2020-05-23: the leap month that follows month 4
//   LunarToSolar({2024, 1, 30, false})   // 0001-01-01 (kNoSolarDate): month 1 of 2024 has 29 days
//   LunarToSolar({2100, 1, 1, false})    // 0001-01-01: lunar years 1901..2099 only
//   LunarLeapMonth(2023)                 // 2
//   LunarLeapMonthDays(2033)             // 29 (the leap month 11 of 2033)
//   LunarYearDays(2020)                  // 384
//
// A lunar year is numbered as the Gregorian year in which its first month begins. Nothing here
// raises: a lunar date that does not exist converts to kNoSolarDate, 0001-01-01. The table readers
// accept any year and answer 0 for a year without a table word.
#include <algorithm>
#include <bit>
#include <cstdint>

#include "calendar/lunar/LunarTables.h"
#include "core/DateTime.h"

namespace datecalc {

struct TLunarDate {
    std::int32_t Year;   // lunar year 1901..2099 for a valid date
    std::int32_t Month;  // 1..12
    std::int32_t Day;    // 1..30
    bool IsLeap;         // the leap month that follows the regular month `Month`
};

inline constexpr std::int32_t kFirstLunarYear = 1901;  // earliest year LunarToSolar accepts
inline constexpr std::int32_t kLastLunarYear = 2099;   // latest year LunarToSolar accepts
// What LunarToSolar gives for a lunar date that does not exist: 0001-01-01 (MakeDate(1, 1, 1)).
inline constexpr TDateTime kNoSolarDate = static_cast<TDateTime>(kMinDayNumber);

namespace lunar_detail {
constexpr bool HasMonthInfo(std::int32_t year) noexcept { return year >= 1900 && year <= 2100; }
constexpr std::uint32_t MonthInfoWord(std::int32_t year) noexcept {
    return LunarMonthInfo[static_cast<std::size_t>(year - 1900)];
}
}  // namespace lunar_detail

// The year's leap month 1..12, or 0 for none.
constexpr std::int32_t LunarLeapMonth(std::int32_t year) noexcept {
    if (!lunar_detail::HasMonthInfo(year)) return 0;
    const auto low = static_cast<std::int32_t>(lunar_detail::MonthInfoWord(year) & 0xF);
    return low == 0xF ? 0 : low;
}

// 30 or 29 for the regular month; a month below 1 reads as month 1 and one above 12 as month 12.
constexpr std::int32_t LunarMonthDays(std::int32_t year, std::int32_t month) noexcept {
    if (!lunar_detail::HasMonthInfo(year)) return 0;
    const std::int32_t bit = 16 - std::clamp(month, 1, 12);
    return (lunar_detail::MonthInfoWord(year) >> bit) & 1 ? 30 : 29;
}

// 30 or 29 for the year's leap month (read from the next year's word), 0 when there is none.
constexpr std::int32_t LunarLeapMonthDays(std::int32_t year) noexcept {
    if (LunarLeapMonth(year) == 0 || !lunar_detail::HasMonthInfo(year + 1)) return 0;
    return (lunar_detail::MonthInfoWord(year + 1) & 0xF) == 0xF ? 30 : 29;
}

// 348 days plus one for each 30-day regular month plus the leap month's days.
constexpr std::int32_t LunarYearDays(std::int32_t year) noexcept {
    if (!lunar_detail::HasMonthInfo(year)) return 0;
    return 348 + std::popcount(lunar_detail::MonthInfoWord(year) >> 4) + LunarLeapMonthDays(year);
}

// True when the date exists: year 1901..2099, month 1..12, day 1 up to the month's length, and the
// leap flag only for the year's leap month.
constexpr bool IsValidLunarDate(const TLunarDate& date) noexcept {
    if (date.Year < kFirstLunarYear || date.Year > kLastLunarYear) return false;
    if (date.Month < 1 || date.Month > 12 || date.Day < 1 || date.Day > 30) return false;
    if (date.IsLeap) {
        return date.Month == LunarLeapMonth(date.Year) && date.Day <= LunarLeapMonthDays(date.Year);
    }
    return date.Day <= LunarMonthDays(date.Year, date.Month);
}

// The Gregorian date (a whole day, no time of day), or kNoSolarDate when the date does not exist.
TDateTime LunarToSolar(const TLunarDate& date) noexcept;

}  // namespace datecalc
