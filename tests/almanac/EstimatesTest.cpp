// The quick estimates against the engine: within half their margins over the years 0..10000, so that
// a day decided from an estimate is the day the engine gives; and days decided by seconds.
#include <gtest/gtest.h>

#include <cmath>

#include "calendar/almanac/ChineseCalendar.h"
#include "calendar/almanac/Estimates.h"
#include "calendar/astro/Instants.h"

namespace datecalc::almanac {
namespace {

// One term and one new moon in every 13th year, cycling through the terms and the lunations.
TEST(Estimates, WithinHalfTheirMarginsOfTheEngineFromYear0To10000) {
    double worstTerm = 0, worstNewMoon = 0;  // as parts of the margin
    for (std::int32_t year = 0; year <= 10000; year += 13) {
        const std::int32_t index = year % 24;
        const double term = astro::SolarTermJdTt(year, index);
        const double termError = std::abs(SolarTermEstimateJdTt(year, index) - term);
        worstTerm = std::max(worstTerm, termError / TermMarginDays(term));
        EXPECT_LT(termError, TermMarginDays(term) / 2) << year << " term " << index;

        const std::int64_t lunation = astro::LunationAtOrBefore(term) + year % 7;
        const double newMoon = astro::NewMoonJdTt(lunation);
        const double newMoonError = std::abs(NewMoonEstimateJdTt(lunation) - newMoon);
        worstNewMoon = std::max(worstNewMoon, newMoonError / NewMoonMarginDays(newMoon));
        EXPECT_LT(newMoonError, NewMoonMarginDays(newMoon) / 2) << year << " lunation " << lunation;
        EXPECT_EQ(LunationEstimateAtOrBefore(newMoon + 0.5), lunation) << year;
    }
    RecordProperty("worst_term_part_of_margin", std::to_string(worstTerm));
    RecordProperty("worst_new_moon_part_of_margin", std::to_string(worstNewMoon));
}

std::int64_t Day(std::int32_t y, std::int32_t m, std::int32_t d) { return DayNumberFromCivil(y, m, d); }

// Instants within seconds of a civil midnight, Beijing time: the day is the engine's.
TEST(Estimates, DaysDecidedBySecondsFollowTheEngine) {
    // 冬至 1951-12-23 00:00:01, 大寒 1979-01-20 23:59:54, 春分 2084-03-20 00:00:35.
    EXPECT_EQ(SolarTermOnDay(Day(1951, 12, 23)), 23);
    EXPECT_EQ(SolarTermOnDay(Day(1979, 1, 20)), 1);
    EXPECT_EQ(SolarTermOnDay(Day(2084, 3, 20)), 5);
    // New moons 2057-09-29 00:00:34, 2089-09-04 23:59:00, 2097-08-08 00:01:25 (UTC+8) and
    // 1914-11-18 00:01:49 UTC+8, 1914-11-17 23:47:29 in Beijing local mean time.
    EXPECT_EQ(LunarDateOfDay(Day(2057, 9, 29))->Day, 1);
    EXPECT_EQ(LunarDateOfDay(Day(2089, 9, 4))->Day, 1);
    EXPECT_EQ(LunarDateOfDay(Day(2097, 8, 8))->Day, 1);
    EXPECT_EQ(LunarDateOfDay(Day(1914, 11, 17))->Day, 1);
    for (const auto& [y, m, d] : {std::array{2057, 9, 29}, std::array{2089, 9, 4}, std::array{2097, 8, 8}}) {
        const double civil = NewMoonJdUt(astro::LunationAtOrBefore(astro::JdTtFromUt(kJdOfDayNumberZero + static_cast<double>(Day(y, m, d)) + 0.9))) -
                             kJdOfDayNumberZero + 8.0 / 24.0;
        EXPECT_EQ(static_cast<std::int64_t>(std::floor(civil)), Day(y, m, d));
    }
}

}  // namespace
}  // namespace datecalc::almanac
