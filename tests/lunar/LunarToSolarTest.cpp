#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "LunarReference.h"
#include "tests/support/LunarDates.h"
#include "calendar/lunar/LunarToSolar.h"
#include "calendar/lunar/SolarToLunar.h"

namespace datecalc {
namespace {

std::string Iso(TDateTime value) { return Utf16ToUtf8(DateTimeText(u"yyyy-mm-dd", value)); }

std::string Describe(const TLunarDate& d) {
    return std::to_string(d.Year) + "-" + (d.IsLeap ? "leap " : "") + std::to_string(d.Month) + "-" +
           std::to_string(d.Day);
}

struct TConversion {
    TLunarDate Lunar;
    TDateParts Solar;
};

// Lunar dates and the Gregorian days they fall on.
const TConversion kConversions[] = {
    {{2000, 1, 1, false}, {2000, 2, 5}},    // the anchor
    {{2024, 1, 1, false}, {2024, 2, 10}},
    {{2024, 1, 15, false}, {2024, 2, 24}},
    {{2020, 4, 1, false}, {2020, 4, 23}},   // 2020 has a leap month 4
    {{2020, 4, 1, true}, {2020, 5, 23}},
    {{2020, 5, 1, false}, {2020, 6, 21}},   // the leap month before it counted
    {{2023, 2, 1, true}, {2023, 3, 22}},
    {{2023, 3, 1, false}, {2023, 4, 20}},
    {{2033, 11, 1, true}, {2033, 12, 22}},  // a leap month 11 of 29 days
    {{2033, 12, 1, false}, {2034, 1, 20}},
    {{1901, 1, 1, false}, {1901, 2, 19}},   // the earliest
    {{2099, 12, 30, false}, {2100, 2, 8}},  // the latest
    {{2024, 2, 30, false}, {2024, 4, 8}},
    {{2025, 6, 29, true}, {2025, 8, 22}},
    {{1990, 8, 15, false}, {1990, 10, 3}},
    // The four years whose month lengths follow the new moons.
    {{1906, 3, 30, false}, {1906, 4, 23}},
    {{1906, 4, 1, false}, {1906, 4, 24}},
    {{1914, 9, 29, false}, {1914, 11, 16}},
    {{1914, 10, 1, false}, {1914, 11, 17}},
    {{1914, 10, 30, false}, {1914, 12, 16}},
    {{1989, 6, 30, false}, {1989, 8, 1}},
    {{1989, 7, 1, false}, {1989, 8, 2}},
    {{2013, 4, 29, false}, {2013, 6, 7}},
    {{2013, 5, 1, false}, {2013, 6, 8}},
    {{2013, 5, 30, false}, {2013, 7, 7}},
};

TEST(LunarToSolar, ConvertsRegularAndLeapMonths) {
    for (const auto& c : kConversions) {
        const TDateTime solar = LunarToSolar(c.Lunar);
        EXPECT_EQ(Iso(solar), Iso(MakeDate(c.Solar.Year, c.Solar.Month, c.Solar.Day))) << Describe(c.Lunar);
        EXPECT_EQ(solar, std::trunc(solar)) << "no time of day";
    }
}

// Lunar dates that do not exist.
const TLunarDate kRejected[] = {
    {1900, 1, 1, false},   // lunar 1900 has a table word but is refused
    {2100, 1, 1, false},
    {1899, 6, 1, false},
    {2024, 1, 30, false},  // month 1 of 2024 has 29 days
    {1999, 12, 30, false},
    {1914, 9, 30, false},  // month 9 of 1914 has 29 days
    {2013, 4, 30, false},  // month 4 of 2013 has 29 days
    {1989, 7, 30, false},
    {2024, 4, 1, true},    // 2024 has no leap month
    {2020, 5, 1, true},    // the leap month of 2020 follows month 4
    {2025, 6, 30, true},   // the leap month 6 of 2025 has 29 days
    {2020, 13, 1, false},
    {2020, 1, 31, false},
    {2020, 0, 1, false},   // no month 0
    {2020, 1, 0, false},   // no day 0
    {2020, -4, 1, true},
};

TEST(LunarToSolar, GivesTheFirstOfJanuaryOfYearOneForADateThatDoesNotExist) {
    for (const auto& d : kRejected) {
        EXPECT_FALSE(IsValidLunarDate(d)) << Describe(d);
        EXPECT_EQ(Iso(LunarToSolar(d)), "0001-01-01") << Describe(d);
    }
    EXPECT_EQ(kNoSolarDate, MakeDate(1, 1, 1));
}

TEST(LunarMonthInfo, ReadsLeapMonthsMonthLengthsAndYearLengths) {
    EXPECT_EQ(LunarLeapMonth(2020), 4);
    EXPECT_EQ(LunarLeapMonth(2023), 2);
    EXPECT_EQ(LunarLeapMonth(2024), 0);
    EXPECT_EQ(LunarLeapMonth(1920), 0);       // low bits 0xF: no leap month in 1920...
    EXPECT_EQ(LunarLeapMonthDays(1919), 30);  // ...and the leap month 7 of 1919 has 30 days
    EXPECT_EQ(LunarLeapMonthDays(2033), 29);  // 2034's low bits are 0
    EXPECT_EQ(LunarLeapMonthDays(2025), 29);
    EXPECT_EQ(LunarLeapMonthDays(2024), 0);
    EXPECT_EQ(LunarMonthDays(2024, 1), 29);
    EXPECT_EQ(LunarMonthDays(2024, 2), 30);
    EXPECT_EQ(LunarMonthDays(2024, 0), LunarMonthDays(2024, 1));  // below 1 reads as month 1
    for (const std::int32_t year : {1999, 2000, 2024}) EXPECT_EQ(LunarYearDays(year), 354) << year;
    for (const std::int32_t year : {2020, 2023}) EXPECT_EQ(LunarYearDays(year), 384) << year;
    EXPECT_EQ(LunarYearDays(1899), 0);  // no table word
    EXPECT_EQ(LunarMonthDays(2101, 1), 0);
}

// Both tables: the lunar-direction readers (leap month, month and year lengths) say what the
// Gregorian-direction table's day codes show when the year is walked day by day: each month's
// length is its last day's number, a leap month shows as negative codes; every month has 29 or 30
// days, a year 353..385, and no two years running have a leap month.
TEST(LunarTables, TheReadersAgreeWithTheDayCodesOfTheOtherTable) {
    for (std::int32_t year = kFirstLunarYear; year <= kLastLunarYear; ++year) {
        const std::int32_t leap = LunarLeapMonth(year);
        if (leap != 0) {
            EXPECT_EQ(LunarLeapMonth(year + 1), 0) << year;
        }
        EXPECT_GE(LunarYearDays(year), 353) << year;
        EXPECT_LE(LunarYearDays(year), 385) << year;
        if (year >= kLastLunarYear) continue;
        const TDateTime first = LunarToSolar({year, 1, 1, false});
        const TDateTime next = LunarToSolar({year + 1, 1, 1, false});
        EXPECT_EQ(LunarYearDays(year), static_cast<std::int32_t>(next - first)) << year;
        if (YearPart(next - 1) > kLastSolarYear) continue;  // the codes do not cover the whole year
        std::int32_t lengths[13] = {};
        std::int32_t leapInCodes = 0, leapLength = 0;
        for (TDateTime day = first; day < next; ++day) {
            const std::int32_t code = SolarToLunarCode(day);
            const std::int32_t month = std::abs(code) / 100, dayOfMonth = std::abs(code) % 100;
            ASSERT_TRUE(month >= 1 && month <= 12) << year << " " << code;
            if (code < 0) {
                leapInCodes = month;
                leapLength = std::max(leapLength, dayOfMonth);
            } else {
                lengths[month] = std::max(lengths[month], dayOfMonth);
            }
        }
        EXPECT_EQ(leapInCodes, leap) << year;
        EXPECT_EQ(LunarLeapMonthDays(year), leapLength) << year;
        for (std::int32_t month = 1; month <= 12; ++month) {
            EXPECT_TRUE(lengths[month] == 29 || lengths[month] == 30) << year << " " << month;
            EXPECT_EQ(LunarMonthDays(year, month), lengths[month]) << year << " " << month;
        }
    }
}

// Every lunar date, the ones that do not exist included, converts as the plain year-by-year count.
TEST(LunarToSolar, EqualsTheStepByStepCountForEveryLunarDate) {
    ForEachLunarDate({1899, 2101, -1, 13, -1, 31}, [](const TLunarDate& d) {
        ASSERT_EQ(IsValidLunarDate(d), reference::IsValidLunarDate(d)) << Describe(d);
        ASSERT_EQ(LunarToSolar(d), reference::LunarToSolar(d)) << Describe(d);
    });
}

}  // namespace
}  // namespace datecalc
