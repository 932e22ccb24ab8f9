#pragma once
// What the two lunar tables imply, worked out at compile time, so that a conversion in either
// direction is a few table look-ups. Internal to calendar/lunar.
//
//   lunar_index::kNewYearDay[2000 - 1901]                     // 36561, day number of 2000-02-05
//   lunar_index::DayNumberOfLunarDate({2020, 4, 1, true})     // 43974, 2020-05-23
//   lunar_index::SolarCodeOfDay(43974)                        // -401
//
// Day numbers count days from 1899-12-30 (core/DateTime.h). The static_asserts at the end check the
// tables themselves: month and year lengths, leap months, and that the two tables describe the same
// months wherever they overlap.
#include <array>
#include <bit>
#include <cstdint>

#include "calendar/lunar/LunarTables.h"
#include "calendar/lunar/LunarToSolar.h"
#include "calendar/lunar/SolarToLunar.h"

namespace datecalc::lunar_index {

// Lunar 2000-01-01 is Gregorian 2000-02-05; LunarMonthInfo is counted from there.
inline constexpr std::int32_t kAnchorLunarYear = 2000;
inline constexpr std::int32_t kAnchorDayNumber = 36'561;

// Day number of 1 January of a Gregorian year.
constexpr std::int32_t Jan1DayNumber(std::int32_t year) noexcept {
    return static_cast<std::int32_t>(DayNumberFromCivil(year, 1, 1));
}
static_assert(Jan1DayNumber(1900) == 2 && Jan1DayNumber(2000) == 36'526);

// Days of lunar year `year` before the first day of its regular month `month` (1..12).
constexpr std::int32_t DaysBeforeMonth(std::int32_t year, std::int32_t month) noexcept {
    const std::uint32_t word = LunarMonthInfo[static_cast<std::size_t>(year - 1900)];
    // Bits 15 .. 17 - month hold the months 1 .. month - 1.
    const std::int32_t longMonths = std::popcount((word & 0xFFF0u) >> (17 - month));
    const std::int32_t leap = LunarLeapMonth(year);
    return 29 * (month - 1) + longMonths + (leap != 0 && leap < month ? LunarLeapMonthDays(year) : 0);
}

// kNewYearDay[y - 1901]: day number of lunar y-01-01, for y = 1901..2100.
inline constexpr std::array<std::int32_t, 200> kNewYearDay = [] {
    std::array<std::int32_t, 200> days{};
    days[kAnchorLunarYear - 1901] = kAnchorDayNumber;
    for (std::int32_t y = kAnchorLunarYear + 1; y <= 2100; ++y) {
        days[static_cast<std::size_t>(y - 1901)] = days[static_cast<std::size_t>(y - 1902)] + LunarYearDays(y - 1);
    }
    for (std::int32_t y = kAnchorLunarYear - 1; y >= 1901; --y) {
        days[static_cast<std::size_t>(y - 1901)] = days[static_cast<std::size_t>(y - 1900)] - LunarYearDays(y);
    }
    return days;
}();

// Day number of a lunar date that IsValidLunarDate accepts.
constexpr std::int32_t DayNumberOfLunarDate(const TLunarDate& date) noexcept {
    return kNewYearDay[static_cast<std::size_t>(date.Year - 1901)] + DaysBeforeMonth(date.Year, date.Month) +
           (date.IsLeap ? LunarMonthDays(date.Year, date.Month) : 0) + date.Day - 1;
}

// The run of 15 lunar months that LunarYearCode gives for one Gregorian year.
struct TSolarYearRun {
    std::int32_t Jan1;         // day number of 1 January
    std::int16_t Start[16];    // first day of month k as days after 1 January (negative for month 0);
                               // Start[15] is the day after month 14
    std::int8_t Month[15];     // number of month k, negative for a leap month
};

// The lunar code of day n (0 = 1 January) of a run's year. Month k is found from a first guess of
// (n - Start[0]) / 30, which never lies past it and, with months of 29 or 30 days, at most one short.
constexpr std::int32_t CodeInRun(const TSolarYearRun& run, std::int32_t n) noexcept {
    std::int32_t k = (n - run.Start[0]) / 30;
    if (n >= run.Start[k + 1]) ++k;
    const std::int32_t day = n - run.Start[k] + 1;
    const std::int32_t month = run.Month[k];
    return month < 0 ? -(100 * -month + day) : 100 * month + day;
}

// kSolarYearRuns[y - 1901] for y = 1901..2050, built as LunarYearCode describes: month 0 is 12 or
// 11, each month after the regular month named by byte 3 is that month's leap month, the others count
// on, 12 wrapping to 1. Month 0 is a leap month when 31 December of the year before lies in a leap
// month (which month 0 then continues); for 1901 it is taken as a regular month.
inline constexpr std::array<TSolarYearRun, 150> kSolarYearRuns = [] {
    std::array<TSolarYearRun, 150> runs{};
    for (std::int32_t y = kFirstSolarYear; y <= kLastSolarYear; ++y) {
        const std::uint32_t code = LunarYearCode[static_cast<std::size_t>(y - 1901)];
        const auto byte0 = static_cast<std::int32_t>(code >> 24);
        const auto lengths = static_cast<std::int32_t>((code >> 8) & 0xFFFF);
        const auto leapMonth = static_cast<std::int32_t>(code & 0xFF);
        TSolarYearRun& run = runs[static_cast<std::size_t>(y - 1901)];
        run.Jan1 = Jan1DayNumber(y);
        std::int32_t month = (byte0 & 0x80) != 0 ? 12 : 11;
        std::int32_t start = 1 - (byte0 & 0x7F);
        for (std::int32_t k = 0; k < 15; ++k) {
            run.Start[k] = static_cast<std::int16_t>(start);
            run.Month[k] = static_cast<std::int8_t>(month);
            start += (lengths >> (15 - k)) & 1 ? 30 : 29;
            month = month == leapMonth ? -month : (month < 0 ? -month : month) % 12 + 1;
        }
        run.Start[15] = static_cast<std::int16_t>(start);
        if (y > kFirstSolarYear) {
            const TSolarYearRun& before = runs[static_cast<std::size_t>(y - 1902)];
            if (CodeInRun(before, run.Jan1 - 1 - before.Jan1) < 0 && run.Month[0] > 0) {
                run.Month[0] = static_cast<std::int8_t>(-run.Month[0]);
            }
        }
    }
    return runs;
}();

// The lunar code of a day number; 0 outside Gregorian 1901..2050. The year's run is found without
// splitting the date: from 1901 to 2050 every fourth year is a leap year, so the offset from
// 1901-01-01 gives the year index directly.
constexpr std::int32_t SolarCodeOfDay(std::int64_t dayNumber) noexcept {
    constexpr std::int64_t first = Jan1DayNumber(kFirstSolarYear);
    constexpr std::int64_t end = Jan1DayNumber(kLastSolarYear + 1);
    if (dayNumber < first || dayNumber >= end) return 0;
    const std::int64_t index = (4 * (dayNumber - first) + 3) / 1461;
    const TSolarYearRun& run = kSolarYearRuns[static_cast<std::size_t>(index)];
    return CodeInRun(run, static_cast<std::int32_t>(dayNumber - run.Jan1));
}

// --- checks of the tables -----------------------------------------------------------------------

namespace checks {

// Every lunar year 1901..2099 has 353..385 days and at most one leap month; a leap month never
// follows a leap year, and the low bits 0xF appear only right after a year with a leap month.
constexpr bool MonthInfoIsSound() {
    for (std::int32_t y = 1901; y <= 2100; ++y) {
        const std::uint32_t low = LunarMonthInfo[static_cast<std::size_t>(y - 1900)] & 0xF;
        if (low > 12 && low != 0xF) return false;
        if (low == 0xF && LunarLeapMonth(y - 1) == 0) return false;
        if (LunarLeapMonth(y) != 0 && LunarLeapMonth(y - 1) != 0) return false;
        if (y <= kLastLunarYear && (LunarYearDays(y) < 353 || LunarYearDays(y) > 385)) return false;
        if (y <= kLastLunarYear && (LunarLeapMonth(y) != 0) != (LunarYearDays(y) > 355)) return false;
    }
    return true;
}

// Each run begins with a month that contains 1 January on a day 1..30 of it, and every day of its
// year lies in one of its 15 months; 31 December never lies in month 0.
constexpr bool RunsCoverTheirYears() {
    for (std::int32_t y = kFirstSolarYear; y <= kLastSolarYear; ++y) {
        const TSolarYearRun& run = kSolarYearRuns[static_cast<std::size_t>(y - 1901)];
        const std::int32_t lastDay = LeapYear(y) ? 365 : 364;
        if (run.Start[0] > 0 || run.Start[1] <= 0 || run.Start[1] > lastDay || run.Start[15] <= lastDay) return false;
        if (Jan1DayNumber(y + 1) - Jan1DayNumber(y) != lastDay + 1) return false;
        // SolarCodeOfDay finds the year of its first and last day from the offset alone.
        const std::int32_t offset = run.Jan1 - Jan1DayNumber(kFirstSolarYear);
        if ((4 * offset + 3) / 1461 != y - 1901 || (4 * (offset + lastDay) + 3) / 1461 != y - 1901) return false;
    }
    return true;
}

// Both tables name the same leap month in each year they share.
constexpr bool LeapMonthsAgree() {
    for (std::int32_t y = kFirstSolarYear; y <= kLastSolarYear; ++y) {
        if (static_cast<std::int32_t>(LunarYearCode[static_cast<std::size_t>(y - 1901)] & 0xFF) != LunarLeapMonth(y)) {
            return false;
        }
    }
    return true;
}

// Every month of every run that holds a day of its Gregorian year begins on the day LunarMonthInfo
// begins a month of the same number and kind, and has the same length. Months 11 and 12 of lunar
// 1900 are taken from the word for 1900.
constexpr bool TablesDescribeTheSameMonths() {
    struct TMonth {
        std::int32_t Start;
        std::int32_t Month;  // negative for a leap month
        std::int32_t Days;
    };
    std::array<TMonth, 2 + 199 * 13> months{};
    std::size_t count = 0;
    const std::int32_t december1900 = LunarMonthDays(1900, 12);
    const std::int32_t november1900 = LunarMonthDays(1900, 11);
    months[count++] = {kNewYearDay[0] - december1900 - november1900, 11, november1900};
    months[count++] = {kNewYearDay[0] - december1900, 12, december1900};
    for (std::int32_t y = kFirstLunarYear; y <= kLastLunarYear; ++y) {
        std::int32_t start = kNewYearDay[static_cast<std::size_t>(y - 1901)];
        for (std::int32_t m = 1; m <= 12; ++m) {
            months[count++] = {start, m, LunarMonthDays(y, m)};
            start += LunarMonthDays(y, m);
            if (m == LunarLeapMonth(y)) {
                months[count++] = {start, -m, LunarLeapMonthDays(y)};
                start += LunarLeapMonthDays(y);
            }
        }
        if (start != kNewYearDay[static_cast<std::size_t>(y - 1900)]) return false;
    }
    std::size_t i = 0;
    for (std::int32_t y = kFirstSolarYear; y <= kLastSolarYear; ++y) {
        const TSolarYearRun& run = kSolarYearRuns[static_cast<std::size_t>(y - 1901)];
        const std::int32_t lastDay = LeapYear(y) ? 365 : 364;
        for (std::int32_t k = 0; k < 15 && run.Start[k] <= lastDay; ++k) {
            const std::int32_t start = run.Jan1 + run.Start[k];
            while (i < count && months[i].Start < start) ++i;
            if (i == count || months[i].Start != start || months[i].Month != run.Month[k] ||
                months[i].Days != run.Start[k + 1] - run.Start[k]) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace checks

static_assert(checks::MonthInfoIsSound(), "LunarMonthInfo: a year length or leap month is out of order");
static_assert(checks::RunsCoverTheirYears(), "LunarYearCode: a run does not cover its Gregorian year");
static_assert(checks::LeapMonthsAgree(), "LunarMonthInfo and LunarYearCode name different leap months");
static_assert(checks::TablesDescribeTheSameMonths(), "LunarMonthInfo and LunarYearCode describe different months");
static_assert(kNewYearDay[0] == Jan1DayNumber(1901) + 31 + 18, "lunar 1901-01-01 is 1901-02-19");

}  // namespace datecalc::lunar_index
