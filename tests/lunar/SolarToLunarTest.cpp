#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "LunarReference.h"
#include "tests/support/LunarDates.h"
#include "calendar/lunar/LunarToSolar.h"
#include "calendar/lunar/SolarToLunar.h"

namespace datecalc {
namespace {

std::string Utf8(std::u16string_view t) { return Utf16ToUtf8(t); }
std::string Iso(TDateTime value) { return Utf8(DateTimeText(u"yyyy-mm-dd", value)); }

struct TSolarCase {
    TDateParts Solar;
    std::int32_t Code;
    std::u16string_view Text;
};

// Gregorian days, their lunar codes and their lunar dates in Chinese.
const TSolarCase kSolarCases[] = {
    {{1901, 1, 1}, 1111, u"一九零零年冬月十一"},
    {{1901, 2, 18}, 1230, u"一九零零年腊月三十"},
    {{1901, 2, 19}, 101, u"一九零一年一月初一"},
    {{2000, 1, 1}, 1125, u"一九九九年冬月廿五"},
    {{2000, 2, 5}, 101, u"二零零零年一月初一"},
    {{2020, 5, 23}, -401, u"二零二零年闰四初一"},
    {{2020, 12, 31}, 1117, u"二零二零年冬月十七"},
    {{2021, 1, 1}, 1118, u"二零二零年冬月十八"},
    {{2023, 3, 21}, 230, u"二零二三年二月三十"},
    {{2023, 3, 22}, -201, u"二零二三年闰二初一"},
    {{2024, 2, 9}, 1230, u"二零二三年腊月三十"},
    {{2033, 12, 22}, -1101, u"二零三三年闰冬初一"},
    {{2033, 12, 31}, -1110, u"二零三三年闰冬初十"},
    {{2034, 1, 1}, -1111, u"二零三三年闰冬十一"},  // month 0 of 2034 continues the leap month
    {{2034, 1, 19}, -1129, u"二零三三年闰冬廿九"},
    {{2034, 1, 20}, 1201, u"二零三三年腊月初一"},
    {{2050, 12, 31}, 1118, u"二零五零年冬月十八"},
    // The four years whose month lengths follow the new moons.
    {{1906, 4, 23}, 330, u"一九零六年三月三十"},
    {{1906, 4, 24}, 401, u"一九零六年四月初一"},
    {{1914, 11, 16}, 929, u"一九一四年九月廿九"},
    {{1914, 11, 17}, 1001, u"一九一四年十月初一"},
    {{1989, 8, 1}, 630, u"一九八九年六月三十"},
    {{1989, 8, 2}, 701, u"一九八九年七月初一"},
    {{2013, 6, 7}, 429, u"二零一三年四月廿九"},
    {{2013, 6, 8}, 501, u"二零一三年五月初一"},
    // Outside the table: no month and no day, the Gregorian year.
    {{1900, 12, 31}, 0, u"一九零零年"},
    {{2051, 1, 1}, 0, u"二零五一年"},
    {{1, 1, 1}, 0, u"一年"},
};

TEST(SolarToLunar, GivesTheCodeAndTextOfEachDay) {
    for (const auto& c : kSolarCases) {
        const TDateTime date = MakeDate(c.Solar.Year, c.Solar.Month, c.Solar.Day);
        EXPECT_EQ(SolarToLunarCode(date), c.Code) << Iso(date);
        EXPECT_EQ(Utf8(SolarToLunarText(date)), Utf8(c.Text)) << Iso(date);
        EXPECT_EQ(SolarToLunarCode(date + 0.999), c.Code) << Iso(date) << " late in the day";
    }
}

TEST(SolarToLunar, WritesMonthDayAndYearTexts) {
    EXPECT_EQ(Utf8(LunarMonthText(MakeDate(2000, 1, 1))), "冬月");
    EXPECT_EQ(Utf8(LunarMonthText(MakeDate(2000, 2, 5))), "一月");
    EXPECT_EQ(Utf8(LunarMonthText(MakeDate(2024, 2, 9))), "腊月");
    EXPECT_EQ(Utf8(LunarMonthText(MakeDate(2020, 5, 23))), "闰四");
    EXPECT_EQ(Utf8(LunarMonthText(MakeDate(2033, 12, 22))), "闰冬");
    EXPECT_EQ(Utf8(LunarDayText(MakeDate(2000, 1, 1))), "廿五");
    EXPECT_EQ(Utf8(LunarDayText(MakeDate(2023, 3, 21))), "三十");
    EXPECT_EQ(Utf8(LunarYearText(MakeDate(2000, 1, 1))), "一九九九年");
    EXPECT_EQ(LunarYearOf(MakeDate(2000, 1, 1)), 1999);
    EXPECT_EQ(LunarYearOf(MakeDate(2000, 2, 5)), 2000);
    EXPECT_EQ(LunarYearOf(MakeDate(2051, 1, 1)), 2051);
    for (const TDateTime outside : {MakeDate(1900, 12, 31), MakeDate(2051, 1, 1)}) {
        EXPECT_TRUE(LunarMonthText(outside).empty());
        EXPECT_TRUE(LunarDayText(outside).empty());
    }
    TText line = u"x";
    AppendSolarToLunarText(line, MakeDate(2020, 5, 23));
    EXPECT_EQ(Utf8(line), "x二零二零年闰四初一");
}

TEST(SolarDayOfYear, CountsFromOneOnTheFirstOfJanuary) {
    EXPECT_EQ(SolarDayOfYear(MakeDate(2021, 1, 1)), 1);
    EXPECT_EQ(SolarDayOfYear(MakeDate(2021, 3, 1)), 60);
    EXPECT_EQ(SolarDayOfYear(MakeDate(2020, 3, 1)), 61);
    EXPECT_EQ(SolarDayOfYear(MakeDate(2020, 12, 31)), 366);
    EXPECT_EQ(SolarDayOfYear(MakeDate(1900, 12, 31)), 365);
    EXPECT_EQ(SolarDayOfYear(MakeDateTime(1899, 12, 29, 18, 0, 0, 0)), 363);  // a negative value
}

TEST(NumberToChineseText, WritesEachDigitWithoutPlaceValues) {
    EXPECT_EQ(Utf8(NumberToChineseText(2020)), "二零二零");
    EXPECT_EQ(Utf8(NumberToChineseText(1999)), "一九九九");
    EXPECT_EQ(Utf8(NumberToChineseText(0)), "零");
    EXPECT_EQ(Utf8(NumberToChineseText(1905.99)), "一九零五");
    EXPECT_EQ(Utf8(NumberToChineseText(-2020.5)), "-二零二零");
    EXPECT_EQ(Utf8(NumberToChineseText(9'007'199'254'740'993.0)), "九零零七一九九二五四七四零九九二");
    EXPECT_TRUE(NumberToChineseText(std::numeric_limits<double>::quiet_NaN()).empty());
    EXPECT_TRUE(NumberToChineseText(std::numeric_limits<double>::infinity()).empty());
    EXPECT_TRUE(NumberToChineseText(1e19).empty());
}

// Every day around and within 1901..2050, at the start and the end of the day, converts as the
// month-by-month walk through its year's run of months does.
TEST(SolarToLunar, EqualsTheStepByStepWalkOnEveryDay) {
    const TDateTime first = MakeDate(1900, 12, 1);
    const TDateTime last = MakeDate(2051, 1, 31);
    for (TDateTime day = first; day <= last; ++day) {
        for (const TDateTime value : {day, day + 0.75}) {
            ASSERT_EQ(SolarToLunarCode(value), reference::SolarToLunarCode(value)) << Iso(value);
            ASSERT_EQ(SolarDayOfYear(value), reference::SolarDayOfYear(value)) << Iso(value);
            ASSERT_EQ(LunarYearOf(value), reference::LunarYear(value)) << Iso(value);
        }
        ASSERT_EQ(LunarMonthText(day), reference::LunarMonthText(day)) << Iso(day);
        ASSERT_EQ(LunarDayText(day), reference::LunarDayText(day)) << Iso(day);
        ASSERT_EQ(LunarYearText(day), reference::LunarYearText(day)) << Iso(day);
        ASSERT_EQ(SolarToLunarText(day), reference::SolarToLunarText(day)) << Iso(day);
    }
}

TEST(NumberToChineseText, EqualsTheDigitByDigitWritingForYears) {
    for (std::int32_t year = 0; year <= 9999; ++year) {
        ASSERT_EQ(NumberToChineseText(year), reference::NumberToChineseText(year)) << year;
    }
}

// Gregorian -> lunar month, day, leap flag and the lunar year the year text names -> Gregorian gives
// the day back, for every day that has a lunar date in a lunar year LunarToSolar accepts.
TEST(LunarRoundTrip, EveryGregorianDayComesBackThroughItsLunarDate) {
    for (TDateTime day = MakeDate(1901, 2, 19); day <= MakeDate(2050, 12, 31); ++day) {
        const std::int32_t code = SolarToLunarCode(day);
        const TLunarDate lunar{LunarYearOf(day), std::abs(code) / 100, std::abs(code) % 100, code < 0};
        ASSERT_EQ(LunarToSolar(lunar), day) << Iso(day);
        ASSERT_EQ(LunarYearText(day), NumberToChineseText(lunar.Year) + u"年") << Iso(day);
    }
}

// The other way round: every lunar date up to the end of 2050 is the lunar date of its day.
TEST(LunarRoundTrip, EveryLunarDateComesBackThroughItsGregorianDay) {
    ForEachLunarDate({kFirstLunarYear, kLastSolarYear}, [](const TLunarDate& lunar) {
        if (!IsValidLunarDate(lunar)) return;
        const TDateTime solar = LunarToSolar(lunar);
        if (YearPart(solar) > kLastSolarYear) return;
        const std::int32_t code = 100 * lunar.Month + lunar.Day;
        ASSERT_EQ(SolarToLunarCode(solar), lunar.IsLeap ? -code : code) << Iso(solar);
        ASSERT_EQ(LunarYearOf(solar), lunar.Year) << Iso(solar);
    });
}

// Days before the table: 1901-01-01 .. 1901-02-18 lie in lunar 1900, which LunarToSolar refuses.
TEST(LunarRoundTrip, DaysOfLunar1900DoNotComeBack) {
    for (TDateTime day = MakeDate(1901, 1, 1); day < MakeDate(1901, 2, 19); ++day) {
        const std::int32_t code = SolarToLunarCode(day);
        EXPECT_EQ(LunarYearOf(day), 1900);
        EXPECT_EQ(LunarToSolar({1900, std::abs(code) / 100, std::abs(code) % 100, code < 0}), kNoSolarDate);
    }
}

}  // namespace
}  // namespace datecalc
