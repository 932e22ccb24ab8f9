#pragma once
// The standard library's own calendar (std::chrono), as an independent check of dates.
#include <chrono>

#include "core/DateTime.h"

namespace datecalc::test {

// 1970-01-01 is day 0 of std::chrono::sys_days and day 25569 here.
inline std::chrono::sys_days ToSysDays(TDateTime value) {
    return std::chrono::sys_days{std::chrono::days{DayNumberOf(value) - kUnixEpochDayNumber}};
}

inline TDateTime FromYmd(const std::chrono::year_month_day& ymd) {
    return MakeDate(static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
                    static_cast<int>(static_cast<unsigned>(ymd.day())));
}

inline std::chrono::year_month_day Ymd(std::int32_t year, std::int32_t month, std::int32_t day) {
    return std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
           std::chrono::day{static_cast<unsigned>(day)};
}

}  // namespace datecalc::test
