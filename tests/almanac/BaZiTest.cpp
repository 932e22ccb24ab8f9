// The four pillars: published charts, the year and month changing at the instants of 立春 and each
// 节, the day at 23:00, and local true solar time at a far-west longitude.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calendar/almanac/BaZi.h"
#include "calendar/almanac/ChineseCalendar.h"
#include "calendar/astro/Instants.h"
#include "calendar/ganzhi/Sexagenary.h"
#include "core/Text.h"

namespace datecalc::almanac {
namespace {

std::string Text(const TFourPillars& p) {
    return Utf16ToUtf8(std::u16string(p.Year) + u" " + std::u16string(p.Month) + u" " + std::u16string(p.Day) + u" " +
                       std::u16string(p.Hour));
}

int Position(std::u16string_view name) {
    for (int i = 0; i < 60; ++i) {
        if (SexagenaryNames[i] == name) return i;
    }
    return -1;
}

struct TChartCase {
    TDateTime Beijing;
    const char* Pillars;
};

TEST(FourPillars, OfKnownMoments) {
    const TChartCase cases[] = {
        // 2000-01-01 is 戊午; before 小寒 2000 (01-06) and 立春: 己卯 year, 子 month.
        {MakeDateTime(2000, 1, 1, 0, 0, 0, 0), "己卯 丙子 戊午 壬子"},
        // 23:30 counts with the next day, 己未, whose 子 period is 甲子.
        {MakeDateTime(2000, 1, 1, 23, 30, 0, 0), "己卯 丙子 己未 甲子"},
        // After 立春 2024 (02-04 16:27): 甲辰 year, 丙寅 month.
        {MakeDateTime(2024, 2, 10, 12, 0, 0, 0), "甲辰 丙寅 甲辰 庚午"},
        // 1984-02-05 after 立春 (02-04 23:19): 甲子 year; 5809 days before 2000-01-01, so 己巳.
        {MakeDateTime(1984, 2, 5, 8, 0, 0, 0), "甲子 丙寅 己巳 戊辰"},
    };
    for (const TChartCase& c : cases) EXPECT_EQ(Text(FourPillars(c.Beijing)), c.Pillars) << c.Pillars;
}

// A minute before and after each 节 of two years: the month pillar moves one place in the cycle,
// the year pillar only at 立春.
TEST(FourPillars, MonthAndYearChangeAtTheInstantOfEachJie) {
    for (const std::int32_t year : {1949, 2026}) {
        for (std::int32_t index = 0; index < 24; index += 2) {
            const TDateTime at = ClockTimeOf(SolarTermJdUt(year, index), 8.0);
            const TFourPillars before = FourPillars(AddSeconds(at, -60));
            const TFourPillars after = FourPillars(AddSeconds(at, 60));
            EXPECT_EQ((Position(before.Month) + 1) % 60, Position(after.Month)) << year << " term " << index;
            if (index == 2) {
                EXPECT_EQ(before.Year, YearGanZhi(year - 1));
                EXPECT_EQ(after.Year, YearGanZhi(year));
                EXPECT_EQ(after.Month.substr(1), u"寅");
            } else {
                EXPECT_EQ(before.Year, after.Year) << year << " term " << index;
            }
        }
    }
}

// At 75°E, three hours west of the zone meridian: true solar time runs 3 h plus the equation of
// time behind Beijing time, and the day and period follow it.
TEST(FourPillars, TrueSolarTimeAtAFarWestLongitude) {
    const TDateTime beijing = MakeDateTime(2024, 2, 5, 2, 0, 0, 0);
    const TDateTime local = TrueSolarTime(beijing, 75.0);
    // The equation of time in early February is about -14 minutes.
    const double behindMinutes = DaysApart(local, beijing) * 1440.0;
    EXPECT_NEAR(behindMinutes, 180.0 + 14.1, 0.5);
    const TDateParts date = SplitDate(local);
    EXPECT_EQ(date.Day, 4);  // 22:46 on the day before
    const TFourPillars pillars = FourPillarsAt(JdUtOfClockTime(beijing, 8.0), local);
    EXPECT_EQ(pillars.Day, DayGanZhi(MakeDate(2024, 2, 4)));
    EXPECT_EQ(pillars.Hour.substr(1), u"亥");
    // The same moment on the Beijing clock is the 丑 period of 02-05.
    EXPECT_EQ(FourPillars(beijing).Hour.substr(1), u"丑");
    EXPECT_EQ(FourPillars(beijing).Day, DayGanZhi(MakeDate(2024, 2, 5)));
}

TEST(FourPillars, BothEndsOfTheYears) {
    EXPECT_EQ(FourPillars(MakeDateTime(1, 1, 1, 0, 0, 0, 0)).Year, YearGanZhi(0));
    EXPECT_EQ(FourPillars(MakeDateTime(9999, 12, 31, 23, 59, 59, 0)).Year, YearGanZhi(9999));
}

}  // namespace
}  // namespace datecalc::almanac
