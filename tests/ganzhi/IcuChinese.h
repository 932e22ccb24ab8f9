#pragma once
// An independent Chinese calendar for the tests: ICU's, asked about one Gregorian day at noon UTC.
#include <unicode/ucal.h>

#include <cstdint>
#include <stdexcept>

namespace datecalc {

struct TIcuChineseDay {
    std::int32_t CycleYear;  // 1..60, 1 being 甲子
    std::int32_t Month;      // 1..12
    bool LeapMonth;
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

    // dayNumber counts days from 1899-12-30 (Unix day 0 is day number 25569).
    TIcuChineseDay At(std::int64_t dayNumber) {
        UErrorCode status = U_ZERO_ERROR;
        const double ms = (static_cast<double>(dayNumber - 25'569) + 0.5) * 86'400'000.0;
        ucal_setMillis(calendar_, ms, &status);
        TIcuChineseDay day{ucal_get(calendar_, UCAL_YEAR, &status), ucal_get(calendar_, UCAL_MONTH, &status) + 1,
                           ucal_get(calendar_, UCAL_IS_LEAP_MONTH, &status) != 0,
                           ucal_get(calendar_, UCAL_DATE, &status)};
        if (U_FAILURE(status)) throw std::runtime_error("ICU Chinese calendar failed");
        return day;
    }

private:
    UCalendar* calendar_ = nullptr;
};

}  // namespace datecalc
