#pragma once
// An independent Chinese calendar for the tests: ICU's, which computes new moons and solar terms
// astronomically at UTC+8. Asked about one Gregorian day at noon UTC, or for the day of a lunar date.
#include <unicode/ucal.h>

#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "core/DateTime.h"

namespace datecalc {

struct TIcuChineseDay {
    std::int32_t Year;       // lunar year, numbered as the Gregorian year in which it begins
    std::int32_t CycleYear;  // 1..60, 1 being 甲子
    std::int32_t Month;      // 1..12
    bool IsLeap;
    std::int32_t Day;        // 1..30
};

class TIcuChinese {
public:
    TIcuChinese() {
        UErrorCode status = U_ZERO_ERROR;
        calendar_ = ucal_open(u"UTC", -1, "zh@calendar=chinese", UCAL_DEFAULT, &status);
        if (U_FAILURE(status)) throw std::runtime_error("ICU Chinese calendar unavailable");
    }
    ~TIcuChinese() { ucal_close(calendar_); }
    TIcuChinese(const TIcuChinese&) = delete;
    TIcuChinese& operator=(const TIcuChinese&) = delete;

    // dayNumber counts days from 1899-12-30.
    TIcuChineseDay At(std::int64_t dayNumber) {
        UErrorCode status = U_ZERO_ERROR;
        ucal_setMillis(calendar_, (static_cast<double>(dayNumber - kUnixEpochDayNumber) + 0.5) * 86'400'000.0,
                       &status);
        const TIcuChineseDay day{ucal_get(calendar_, UCAL_EXTENDED_YEAR, &status) - kYearOffset,
                                 ucal_get(calendar_, UCAL_YEAR, &status),
                                 ucal_get(calendar_, UCAL_MONTH, &status) + 1,
                                 ucal_get(calendar_, UCAL_IS_LEAP_MONTH, &status) != 0,
                                 ucal_get(calendar_, UCAL_DATE, &status)};
        if (U_FAILURE(status)) throw std::runtime_error("ICU Chinese calendar failed");
        return day;
    }

    // The day number of a lunar date (year numbered as the Gregorian year in which it begins).
    std::int64_t DayNumberOf(std::int32_t year, std::int32_t month, bool isLeap, std::int32_t day) {
        UErrorCode status = U_ZERO_ERROR;
        ucal_clear(calendar_);
        ucal_set(calendar_, UCAL_EXTENDED_YEAR, year + kYearOffset);
        ucal_set(calendar_, UCAL_MONTH, month - 1);
        ucal_set(calendar_, UCAL_IS_LEAP_MONTH, isLeap ? 1 : 0);
        ucal_set(calendar_, UCAL_DATE, day);
        const double ms = ucal_getMillis(calendar_, &status);
        if (U_FAILURE(status)) throw std::runtime_error("ICU Chinese calendar failed");
        return static_cast<std::int64_t>(std::floor(ms / 86'400'000.0)) + kUnixEpochDayNumber;
    }

private:
    static constexpr std::int32_t kYearOffset = 2637;  // ICU's extended year of lunar 2000 is 4637
    UCalendar* calendar_ = nullptr;
};

}  // namespace datecalc
