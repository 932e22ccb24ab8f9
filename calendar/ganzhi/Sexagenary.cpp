#include "calendar/ganzhi/Sexagenary.h"

#include <array>
#include <cmath>

#include "calendar/gregorian/Intervals.h"
#include "calendar/lunar/SolarToLunar.h"

namespace datecalc {

namespace {

constexpr std::int64_t kYearAnchor = 4;           // the year 4 (and 1984) is 甲子
constexpr std::int64_t kDayAnchor = 52;           // day number of 1900-02-20, a 甲子 day
constexpr TDateTime kPeriodAnchor = 27232;        // 1974-07-22 00:00, inside a 甲子 period

// kFirstMonthOfYear[p]: the position of the first month of a year at position p, from the
// FirstMonthPositions row of the year's stem (the first character of its name).
inline constexpr std::array<std::int32_t, 60> kFirstMonthOfYear = [] {
    std::array<std::int32_t, 60> first{};
    for (std::size_t p = 0; p < 60; ++p) {
        const char16_t stem = SexagenaryNames[p].front();
        for (const TFirstMonthRow& row : FirstMonthPositions) {
            if (row.Stem == stem || row.OtherStem == stem) first[p] = row.Position;
        }
    }
    return first;
}();

std::u16string_view DayGanZhiOfDayNumber(std::int64_t dayNumber) noexcept {
    return SexagenaryNames[DayCyclePosition(dayNumber)];
}

// floor(a / 2) for any sign of a.
std::int64_t FloorHalf(std::int64_t a) noexcept { return a >= 0 ? a / 2 : -((1 - a) / 2); }

}  // namespace

std::int32_t CyclePosition(std::int64_t p) noexcept {
    std::int64_t r = p % 60;
    if (r < 0) r += 60;
    return static_cast<std::int32_t>(r);
}

std::int32_t DayCyclePosition(std::int64_t dayNumber) noexcept { return CyclePosition(dayNumber - kDayAnchor); }

std::u16string_view YearGanZhi(std::int64_t year) noexcept {
    return SexagenaryNames[CyclePosition(year - kYearAnchor)];
}

std::u16string_view MonthGanZhi(std::int64_t year, std::int32_t lunarMonth) noexcept {
    const std::int32_t first = kFirstMonthOfYear[static_cast<std::size_t>(CyclePosition(year - kYearAnchor))];
    return SexagenaryNames[CyclePosition(first + lunarMonth - 1)];
}

std::u16string_view DayGanZhi(TDateTime x) noexcept { return DayGanZhiOfDayNumber(DayNumberOf(x)); }

std::u16string_view HourGanZhi(TDateTime x) noexcept {
    // Hours from the anchor, in whole seconds; the period of hour h begins at the odd hour h or h-1.
    const double hours = TimeSpanBetween(1, kPeriodAnchor, x);
    const auto h = static_cast<std::int64_t>(std::floor(hours));
    return SexagenaryNames[CyclePosition(FloorHalf(h + 1))];
}

TDateGanZhi DateGanZhi(TDateTime x) { return DateGanZhi(CivilDayOf(x)); }

TDateGanZhi DateGanZhi(const TCivilDay& day) noexcept {
    std::int64_t year = day.Parts.Year;
    const std::int32_t code = LunarCodeOfDayNumber(day.Number);
    const std::int32_t lunarMonth = code < 0 ? -code / 100 : code / 100;
    // Months 11 and 12 (a leap month too) seen in January or February began in the previous lunar
    // year; month 1 never lies after the Gregorian month it is seen in.
    if (lunarMonth > day.Parts.Month) --year;
    return {YearGanZhi(year), MonthGanZhi(year, lunarMonth), DayGanZhiOfDayNumber(day.Number)};
}

}  // namespace datecalc
