#pragma once
// The few dates of the Chinese calendar that the statutory holidays need: the first day of a lunar
// year, a day of a regular lunar month, and the day of the solar term 清明. Every other part of the
// holiday code asks these functions and nothing else, so that a different calendar source can stand
// behind them.
//
//   LunarNewYearDay(2027)          // 2027-02-06 as a day number (DayNumberFromCivil(2027, 2, 6))
//   LunarDateDay(2027, 8, 15)      // 2027-09-15, 中秋
//   QingmingDay(2027)              // 2027-04-05
//   QingmingDay(10000)             // std::nullopt: outside the years 1..9999
//
// Day numbers count days from 1899-12-30 (core/DateTime.h). Source: the computed Chinese calendar
// of calendar/almanac (civil days in Beijing time), for the years 1..9999.
//
// Error policy: nothing throws; a year outside kFirstFestivalYear..kLastFestivalYear, or a lunar
// date that does not exist, gives std::nullopt.
#include <cstdint>
#include <optional>

namespace datecalc {

inline constexpr std::int32_t kFirstFestivalYear = 1;
inline constexpr std::int32_t kLastFestivalYear = 9999;

constexpr bool HasFestivalDays(std::int32_t year) noexcept {
    return year >= kFirstFestivalYear && year <= kLastFestivalYear;
}

// 正月初一 of the lunar year that begins in the Gregorian year `year`.
std::optional<std::int64_t> LunarNewYearDay(std::int32_t year);
// Day `day` of the regular (not leap) lunar month `month` of the lunar year `year`.
std::optional<std::int64_t> LunarDateDay(std::int32_t year, std::int32_t month, std::int32_t day);
// The civil day (Beijing time) that holds the instant the Sun reaches 15° of ecliptic longitude.
std::optional<std::int64_t> QingmingDay(std::int32_t year);

}  // namespace datecalc
