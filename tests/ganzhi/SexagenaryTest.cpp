#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "calendar/ganzhi/Sexagenary.h"
#include "calendar/lunar/SolarToLunar.h"
#include "tests/support/IcuChinese.h"

namespace datecalc {
namespace {

std::string Utf8(std::u16string_view t) { return Utf16ToUtf8(t); }

constexpr std::u16string_view kStems = u"甲乙丙丁戊己庚辛壬癸";
constexpr std::u16string_view kBranches = u"子丑寅卯辰巳午未申酉戌亥";

std::int32_t StemOf(std::u16string_view name) { return static_cast<std::int32_t>(kStems.find(name.at(0))); }
std::int32_t BranchOf(std::u16string_view name) {
    return static_cast<std::int32_t>(kBranches.find(name.at(1)));
}
// The cycle position of a name, from its stem and branch alone (the one p in 0..59 with p mod 10 =
// stem and p mod 12 = branch).
std::int32_t PositionOf(std::u16string_view name) {
    const std::int32_t stem = StemOf(name), branch = BranchOf(name);
    for (std::int32_t p = branch; p < 60; p += 12) {
        if (p % 10 == stem) return p;
    }
    ADD_FAILURE() << "not a cycle name: " << Utf8(name);
    return -1;
}

// A value on day dayNumber at secondOfDay, before 1899-12-30 too.
TDateTime At(std::int64_t dayNumber, std::int64_t secondOfDay) {
    return FromLinearDays(static_cast<double>(dayNumber) + static_cast<double>(secondOfDay) / 86'400.0);
}

TEST(SexagenaryNames, PairTheStemOfIndexMod10WithTheBranchOfIndexMod12) {
    for (std::size_t i = 0; i < 60; ++i) {
        const std::u16string expected{kStems[i % 10], kBranches[i % 12]};
        EXPECT_EQ(SexagenaryNames[i], expected) << i;
    }
}

struct TYearCase {
    std::int64_t Year;
    std::u16string_view Name;
};
const TYearCase kYears[] = {
    {0, u"庚申"},    {3, u"癸亥"},    {4, u"甲子"},    {63, u"癸亥"},   {64, u"甲子"},   {1974, u"甲寅"},
    {1983, u"癸亥"}, {1984, u"甲子"}, {2018, u"戊戌"}, {2019, u"己亥"}, {2020, u"庚子"}, {2100, u"庚申"},
    {9999, u"己亥"},
};

TEST(YearGanZhi, CountsFromTheYear1984) {
    for (const auto& c : kYears) EXPECT_EQ(YearGanZhi(c.Year), c.Name) << c.Year;
}

// On 1 July the lunar year has begun in every Gregorian year, so its cycle name is the year's.
TEST(YearGanZhi, AgreesWithIcuOnEveryYear) {
    TIcuChinese icu;
    for (std::int32_t year = 1; year <= 9999; ++year) {
        const std::int32_t cycleYear = icu.At(DayNumberFromCivil(year, 7, 1)).CycleYear;
        ASSERT_EQ(PositionOf(YearGanZhi(year)), cycleYear - 1) << year;
    }
}

struct TMonthCase {
    std::int64_t Year;
    std::int32_t Month;
    std::u16string_view Name;
};
// One year of each stem for the first month, then the wrap past position 59 and month 0.
const TMonthCase kMonths[] = {
    {1984, 1, u"丙寅"}, {1989, 1, u"丙寅"}, {1985, 1, u"戊寅"}, {1990, 1, u"戊寅"}, {1986, 1, u"庚寅"},
    {1991, 1, u"庚寅"}, {1987, 1, u"壬寅"}, {1992, 1, u"壬寅"}, {1988, 1, u"甲寅"}, {1993, 1, u"甲寅"},
    {2020, 6, u"癸未"}, {2018, 10, u"癸亥"}, {2018, 11, u"甲子"}, {2018, 12, u"乙丑"}, {2100, 0, u"丁丑"},
    {1984, 0, u"乙丑"},
};

TEST(MonthGanZhi, StartsFromTheStemOfTheYearAndWraps) {
    for (const auto& c : kMonths) EXPECT_EQ(MonthGanZhi(c.Year, c.Month), c.Name) << c.Year << '/' << c.Month;
}

// The month names run on without a break: twelve a year, month 1 after month 12 of the year before,
// and month 0 just before month 1. Each month has the branch fixed to its number (寅 for month 1).
TEST(MonthGanZhi, RunsOnByOneAcrossTheYears) {
    std::int32_t previous = PositionOf(MonthGanZhi(0, 12));
    for (std::int64_t year = 1; year <= 9999; ++year) {
        ASSERT_EQ(PositionOf(MonthGanZhi(year, 0)), previous) << year;
        for (std::int32_t month = 1; month <= 12; ++month) {
            const std::int32_t position = PositionOf(MonthGanZhi(year, month));
            ASSERT_EQ(position, (previous + 1) % 60) << year << '/' << month;
            ASSERT_EQ(BranchOf(MonthGanZhi(year, month)), (month + 1) % 12) << year << '/' << month;
            previous = position;
        }
    }
}

struct TDayCase {
    std::int32_t Year, Month, Day, Hour, Minute, Second;
    std::u16string_view Name;
};
const TDayCase kDays[] = {
    {1900, 2, 20, 0, 0, 0, u"甲子"},   {1900, 2, 19, 0, 0, 0, u"癸亥"},  {1900, 2, 19, 12, 0, 0, u"癸亥"},
    {1900, 2, 19, 23, 59, 59, u"癸亥"}, {1900, 1, 1, 0, 0, 0, u"甲戌"},  {1949, 10, 1, 0, 0, 0, u"甲子"},
    {2000, 1, 1, 0, 0, 0, u"戊午"},    {1974, 7, 22, 0, 0, 0, u"甲子"},  {2020, 8, 1, 0, 0, 0, u"丙子"},
    {2019, 1, 12, 23, 12, 39, u"己酉"}, {2100, 1, 1, 0, 0, 0, u"癸卯"},  {1899, 12, 30, 6, 0, 0, u"壬申"},
    {1899, 12, 29, 6, 0, 0, u"辛未"},  {1899, 12, 29, 23, 0, 0, u"辛未"}, {1, 1, 1, 0, 0, 0, u"己卯"},
};

TEST(DayGanZhi, CountsFrom1900February20OnBothSidesOfTheEpoch) {
    for (const auto& c : kDays) {
        EXPECT_EQ(DayGanZhi(MakeDateTime(c.Year, c.Month, c.Day, c.Hour, c.Minute, c.Second, 0)), c.Name)
            << c.Year << '-' << c.Month << '-' << c.Day << ' ' << c.Hour;
    }
}

// Every day from 0001-01-01 to 9999-12-31 is one position on from the day before, and keeps its name
// to 23:59:59.
TEST(DayGanZhi, AdvancesByOneEveryDayAndIgnoresTheTime) {
    std::int32_t previous = PositionOf(DayGanZhi(At(kMinDayNumber - 1, 0)));
    for (std::int64_t d = kMinDayNumber; d <= kMaxDayNumber; ++d) {
        const std::int32_t position = PositionOf(DayGanZhi(At(d, 0)));
        ASSERT_EQ(position, (previous + 1) % 60) << d;
        ASSERT_EQ(DayGanZhi(At(d, 86'399)), SexagenaryNames[position]) << d;
        previous = position;
    }
}

struct THourCase {
    std::int32_t Year, Month, Day, Hour, Minute, Second;
    std::u16string_view Name;
};
const THourCase kHours[] = {
    {2019, 1, 12, 23, 12, 39, u"丙子"}, {1974, 7, 22, 0, 0, 0, u"甲子"},  {1974, 7, 22, 0, 59, 59, u"甲子"},
    {1974, 7, 22, 1, 0, 0, u"乙丑"},    {1974, 7, 21, 22, 30, 0, u"癸亥"}, {1974, 7, 21, 22, 59, 59, u"癸亥"},
    {1974, 7, 21, 23, 0, 0, u"甲子"},   {1970, 1, 1, 8, 30, 0, u"壬辰"},   {2020, 8, 1, 0, 0, 0, u"戊子"},
    {2020, 8, 1, 1, 0, 0, u"己丑"},     {2020, 8, 1, 3, 0, 0, u"庚寅"},    {2020, 8, 1, 7, 0, 0, u"壬辰"},
    {2020, 8, 1, 13, 0, 0, u"乙未"},    {2020, 8, 1, 23, 0, 0, u"庚子"},   {1899, 12, 29, 23, 0, 0, u"庚子"},
    {1899, 12, 29, 22, 59, 59, u"己亥"}, {1899, 12, 30, 0, 0, 0, u"庚子"},
};

TEST(HourGanZhi, NamesTheTwoHourPeriodsFromTheAnchor) {
    for (const auto& c : kHours) {
        EXPECT_EQ(HourGanZhi(MakeDateTime(c.Year, c.Month, c.Day, c.Hour, c.Minute, c.Second, 0)), c.Name)
            << c.Year << '-' << c.Month << '-' << c.Day << ' ' << c.Hour << ':' << c.Minute;
    }
}

// Hour by hour over 1860..2000, around 1899-12-30 and the anchor: the name moves on by one at every
// odd hour and not at the even ones, the branch follows the hour, and the stem follows the day the
// period is counted with (the next day from 23:00 on) by the five-rat rule: a 甲 or 己 day starts
// with 甲子.
TEST(HourGanZhi, AdvancesByOneEveryTwoHoursAndMatchesTheDay) {
    const std::int64_t first = DayNumberFromCivil(1860, 1, 1), last = DayNumberFromCivil(2000, 12, 31);
    for (std::int64_t d = first; d <= last; ++d) {
        for (std::int64_t hour = 0; hour < 24; ++hour) {
            const std::u16string_view name = HourGanZhi(At(d, hour * 3600));
            const std::int32_t before = PositionOf(HourGanZhi(At(d, hour * 3600 - 1)));
            const std::int32_t step = hour % 2 == 1 ? 1 : 0;
            ASSERT_EQ(PositionOf(name), (before + step) % 60) << d << ' ' << hour;

            const std::int32_t branch = static_cast<std::int32_t>((hour + 1) / 2 % 12);
            const std::int32_t dayStem = StemOf(DayGanZhi(At(hour == 23 ? d + 1 : d, 0)));
            ASSERT_EQ(BranchOf(name), branch) << d << ' ' << hour;
            ASSERT_EQ(StemOf(name), (2 * dayStem + branch) % 10) << d << ' ' << hour;
        }
    }
}

struct TDateNamesCase {
    std::int32_t Year, Month, Day;
    std::u16string_view YearName, MonthName, DayName;
};
const TDateNamesCase kDateNames[] = {
    {2020, 8, 1, u"庚子", u"癸未", u"丙子"},
    {2020, 1, 24, u"己亥", u"丁丑", u"丙寅"},   // month 12 of the lunar year 2019
    {2020, 1, 25, u"庚子", u"戊寅", u"丁卯"},   // the lunar new year
    {2020, 5, 23, u"庚子", u"辛巳", u"丙寅"},   // a leap fourth month is named as the fourth
    {2019, 1, 12, u"戊戌", u"乙丑", u"己酉"},   // month position 50 + 12 - 1 wraps to 1
    {1974, 7, 22, u"甲寅", u"辛未", u"甲子"},
    {1901, 2, 18, u"庚子", u"己丑", u"丁卯"},   // the lunar year 1900 within the table
    {1901, 2, 19, u"辛丑", u"庚寅", u"戊辰"},
    {2033, 12, 22, u"癸丑", u"甲子", u"丁未"},  // leap month 11: position 50 + 11 - 1 wraps to 0
    {2034, 1, 1, u"癸丑", u"甲子", u"丁巳"},    // still that leap month, of the lunar year 2033
    // Outside the lunar table: the Gregorian year and month 0, one position before month 1.
    {1900, 12, 31, u"庚子", u"丁丑", u"戊寅"},
    {2051, 1, 1, u"辛未", u"己丑", u"丙戌"},
    {2100, 1, 1, u"庚申", u"丁丑", u"癸卯"},
    {1, 1, 1, u"辛酉", u"己丑", u"己卯"},
};

TEST(DateGanZhi, NamesTheLunarYearAndMonthAndTheDay) {
    for (const auto& c : kDateNames) {
        const TDateGanZhi names = DateGanZhi(MakeDateTime(c.Year, c.Month, c.Day, 23, 30, 0, 0));
        EXPECT_EQ(names.Year, c.YearName) << c.Year << '-' << c.Month << '-' << c.Day;
        EXPECT_EQ(names.Month, c.MonthName) << c.Year << '-' << c.Month << '-' << c.Day;
        EXPECT_EQ(names.Day, c.DayName) << c.Year << '-' << c.Month << '-' << c.Day;
    }
}

// Over 1901..2050, on the days where a name could change (the first, fifteenth and last days of
// every lunar month, the first and last days of every Gregorian month) and ICU's astronomical Chinese
// calendar and the lunar table name the same month and day (they part on a few hundred days, where
// new moons fall near midnight or the old leap-month rules differ): the year is ICU's cycle year,
// and the month name follows from it, since month names repeat every five years and month 1 of a
// 甲子 year is 丙寅 (position 2).
TEST(DateGanZhi, AgreesWithIcuWhereTheLunarMonthsAgree) {
    TIcuChinese icu;
    for (std::int64_t d = DayNumberFromCivil(1901, 1, 1); d <= DayNumberFromCivil(2050, 12, 31); ++d) {
        const std::int32_t code = SolarToLunarCode(static_cast<double>(d));
        const std::int32_t packed = code < 0 ? -code : code;
        const TDateParts date = CivilFromDayNumber(d);
        const bool edge = packed % 100 == 1 || packed % 100 == 15 || packed % 100 >= 29 || date.Day == 1 ||
                          date.Day == DaysInMonth(date.Year, date.Month);
        if (!edge) continue;
        const TIcuChineseDay lunar = icu.At(d);
        if (packed / 100 != lunar.Month || packed % 100 != lunar.Day || (code < 0) != lunar.IsLeap) continue;
        const TDateGanZhi names = DateGanZhi(static_cast<double>(d));
        ASSERT_EQ(names.Year, SexagenaryNames[lunar.CycleYear - 1]) << d;
        ASSERT_EQ(names.Month, SexagenaryNames[(12 * (lunar.CycleYear - 1) + lunar.Month - 1 + 2) % 60]) << d;
        ASSERT_EQ(names.Day, DayGanZhi(static_cast<double>(d))) << d;
    }
}

TEST(CyclePosition, ReducesIntoZeroTo59) {
    EXPECT_EQ(CyclePosition(0), 0);
    EXPECT_EQ(CyclePosition(61), 1);
    EXPECT_EQ(CyclePosition(-1), 59);
    EXPECT_EQ(CyclePosition(-60), 0);
    EXPECT_EQ(CyclePosition(-693'645), 15);
}

}  // namespace
}  // namespace datecalc
