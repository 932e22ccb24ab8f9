// The rules of the computed calendar, checked on their own: month 11 holds the winter solstice, a
// leap month holds no principal term, months follow each other without gaps, conversions go both
// ways, and the years of both ends answer. Festivals and leap months of known years.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "calendar/almanac/ChineseCalendar.h"
#include "calendar/almanac/Festivals.h"
#include "calendar/almanac/TermMinutes.h"
#include "core/Text.h"

namespace datecalc::almanac {
namespace {

std::int64_t Day(std::int32_t y, std::int32_t m, std::int32_t d) { return DayNumberFromCivil(y, m, d); }

struct TLeapCase {
    std::int32_t Year;
    std::int32_t LeapMonth;
    TDateParts FirstDay;  // 初一 of the leap month
};
// 2020, 2023 and 2033 as published by the Purple Mountain Observatory; 1917, 1922 and 1987 as in the
// lunar tables, where ICU names another month (AgreementTest).
const TLeapCase kLeapMonths[] = {
    {2020, 4, {2020, 5, 23}}, {2023, 2, {2023, 3, 22}}, {2033, 11, {2033, 12, 22}},
    {1917, 2, {1917, 3, 23}}, {1922, 5, {1922, 6, 25}}, {1987, 6, {1987, 7, 26}},
    {2025, 6, {2025, 7, 25}},
};

TEST(ChineseCalendar, LeapMonthsOfKnownYears) {
    for (const TLeapCase& c : kLeapMonths) {
        const TLunarYear& year = LunarYearOf(c.Year);
        ASSERT_EQ(year.MonthCount, 13) << c.Year;
        const std::int64_t first = Day(c.FirstDay.Year, c.FirstDay.Month, c.FirstDay.Day);
        EXPECT_EQ(DayNumberOfLunarDate({c.Year, c.LeapMonth, 1, true}), first) << c.Year;
        EXPECT_EQ(year.Months[static_cast<std::size_t>(c.LeapMonth)].FirstDay, first) << c.Year;
        const std::optional<TLunarDate> back = LunarDateOfDay(first);
        ASSERT_TRUE(back);
        EXPECT_TRUE(back->IsLeap && back->Month == c.LeapMonth && back->Day == 1) << c.Year;
        // No other month of the year is a leap month.
        EXPECT_FALSE(DayNumberOfLunarDate({c.Year, c.LeapMonth % 12 + 1, 1, true})) << c.Year;
    }
    EXPECT_EQ(LunarYearOf(2024).MonthCount, 12);
    EXPECT_FALSE(DayNumberOfLunarDate({2024, 4, 1, true}));
}

// The rules hold in a spread of years over the whole range: months of 29 or 30 days without gaps,
// 12 or 13 of them, numbered in order with the leap month after its number; month 11 holds 冬至,
// the leap month no principal term; every day converts there and back.
TEST(ChineseCalendar, RulesHoldAcrossTheRange) {
    for (std::int32_t y = 1; y <= kLastLunarYear; y += 97) {
        const TLunarYear& year = LunarYearOf(y);
        ASSERT_TRUE(year.MonthCount == 12 || year.MonthCount == 13) << y;
        std::int32_t expected = 1;
        for (std::int32_t k = 0; k < year.MonthCount; ++k) {
            const TLunarMonth& m = year.Months[static_cast<std::size_t>(k)];
            const std::int32_t end = k + 1 < year.MonthCount ? year.Months[static_cast<std::size_t>(k + 1)].FirstDay : year.EndDay;
            ASSERT_TRUE(m.Days == 29 || m.Days == 30) << y;
            ASSERT_EQ(m.FirstDay + m.Days, end) << y;
            if (m.IsLeap) {
                ASSERT_EQ(m.Month, expected - 1) << y;
            } else {
                ASSERT_EQ(m.Month, expected++) << y;
            }
            bool principal = false, solstice = false;
            for (std::int32_t d = m.FirstDay; d < end; ++d) {
                const std::int32_t term = SolarTermOnDay(d);
                principal = principal || term % 2 == 1;
                solstice = solstice || term == 23;
                const std::optional<TLunarDate> date = LunarDateOfDay(d);
                ASSERT_TRUE(date) << y;
                ASSERT_EQ(DayNumberOfLunarDate(*date), d) << y;
            }
            EXPECT_FALSE(m.IsLeap && principal) << "leap month of " << y << " holds a principal term";
            EXPECT_FALSE(!m.IsLeap && m.Month == 11 && !solstice) << "month 11 of " << y << " lacks 冬至";
        }
        ASSERT_EQ(expected, 13) << y;
        if (y < kLastLunarYear) {
            ASSERT_EQ(LunarYearOf(y + 1).Months[0].FirstDay, year.EndDay) << y;
        }
    }
}

TEST(ChineseCalendar, BothEndsOfTheYearsAnswer) {
    for (const std::int64_t day : {kMinDayNumber, kMinDayNumber + 40, kMaxDayNumber - 40, kMaxDayNumber}) {
        const std::optional<TLunarDate> date = LunarDateOfDay(day);
        ASSERT_TRUE(date) << day;
        EXPECT_EQ(DayNumberOfLunarDate(*date).value_or(day + 1) == day, date->Year >= 1) << day;
    }
    EXPECT_EQ(LunarDateOfDay(kMinDayNumber)->Year, 0);  // January of the year 1 lies in lunar year 0
    EXPECT_FALSE(LunarDateOfDay(kMinDayNumber - 1));
    EXPECT_FALSE(LunarDateOfDay(kMaxDayNumber + 1));
    EXPECT_TRUE(DayNumberOfLunarDate({1, 1, 1, false}));
    EXPECT_TRUE(DayNumberOfLunarDate({9999, 12, 1, false}));
    EXPECT_FALSE(DayNumberOfLunarDate({0, 12, 1, false}));
    EXPECT_FALSE(DayNumberOfLunarDate({10000, 1, 1, false}));
    EXPECT_THROW(LunarYearOf(10000), std::out_of_range);
    EXPECT_EQ(SolarTermOnDay(kMaxDayNumber + 1), -1);
}

TEST(ChineseCalendar, RejectsDatesThatDoNotExist) {
    const TLunarDate bad[] = {{2024, 1, 30, false}, {2021, 4, 1, true}, {2020, 13, 1, false}, {2020, 0, 1, false},
                              {2020, 1, 0, false},  {2020, 1, 31, false}, {2020, 5, 1, true}};
    for (const TLunarDate& d : bad) EXPECT_FALSE(DayNumberOfLunarDate(d)) << d.Year << "-" << d.Month << "-" << d.Day;
    EXPECT_EQ(LunarMonthDays(2024, 1, false), 29);
    EXPECT_EQ(LunarMonthDays(2020, 4, true), 29);
    EXPECT_EQ(LunarMonthDays(2021, 4, true), 0);
}

// The term of a day comes with its instant, which falls on that civil day.
TEST(ChineseCalendar, TermBeginningOnADay) {
    const std::optional<TTermInstant> lichun = SolarTermBeginningOn(Day(2026, 2, 4));
    ASSERT_TRUE(lichun);
    EXPECT_EQ(lichun->Index, 2);
    EXPECT_EQ(lichun->GregorianYear, 2026);
    EXPECT_EQ(CivilDayOf(lichun->JdUt), Day(2026, 2, 4));
    EXPECT_FALSE(SolarTermBeginningOn(Day(2026, 2, 5)));
    // Far from the present 小寒 moves to 31 December of the year before and keeps its own year.
    std::int32_t movedXiaohan = 0;
    for (std::int32_t y = 9990; y <= 9999; ++y) {
        const std::optional<TTermInstant> t = SolarTermBeginningOn(SolarTermsOf(y + 1).Terms[0].CivilDay);
        if (t && CivilFromDayNumber(SolarTermsOf(y + 1).Terms[0].CivilDay).Year == y) {
            ++movedXiaohan;
            EXPECT_EQ(t->Index, 0);
            EXPECT_EQ(t->GregorianYear, y + 1);
        }
    }
    EXPECT_GT(movedXiaohan, 0);
}

// The table of the term minutes (calendar/almanac/TermMinutes.h) is the engine's answer for every
// term of 1899..2101, and the years it covers keep the engine's days and an instant within half a
// minute of it: a new table must be generated when the engine or its ΔT changes
// (tools/astro/TermMinutes.cpp).
TEST(ChineseCalendar, TermTableAgreesWithTheEngine) {
    for (std::int32_t year = kTermTableFirstYear; year <= kTermTableLastYear; ++year) {
        const TTermYear& kept = SolarTermsOf(year);
        for (std::int32_t i = 0; i < 24; ++i) {
            const double engine = SolarTermJdUt(year, i);
            const double civilMinutes = (engine - kJdOfDayNumberZero + CivilOffsetDays(engine)) * 1440.0;
            ASSERT_EQ(kTermMinutes[static_cast<std::size_t>(24 * (year - kTermTableFirstYear) + i)],
                      static_cast<std::int64_t>(std::floor(civilMinutes)) - kTermTableFirstDay * 1440)
                << year << " " << i;
            ASSERT_EQ(kept.Terms[static_cast<std::size_t>(i)].CivilDay, CivilDayOf(engine)) << year << " " << i;
            ASSERT_NEAR(kept.Terms[static_cast<std::size_t>(i)].EstimateJdUt, engine, 0.5 / 1440.0) << year << " " << i;
        }
    }
    // 立春 2026 at 04:02 Beijing time on 4 February.
    EXPECT_EQ(SolarTermsOf(2026).Terms[2].CivilDay, Day(2026, 2, 4));
    EXPECT_EQ(kTermMinutes[24 * (2026 - kTermTableFirstYear) + 2] % 1440, 4 * 60 + 2);
}

struct TFestivalCase {
    TDateParts Date;
    std::u16string_view Lunar;     // month and day names
    std::vector<TFestival> Festivals;
};

const TFestivalCase kFestivalCases[] = {
    {{2025, 1, 28}, u"腊月廿九", {kNewYearsEve}},  // 腊月 of lunar 2024 has 29 days
    {{2026, 2, 16}, u"腊月廿九", {kNewYearsEve}},
    {{2024, 2, 9}, u"腊月三十", {kNewYearsEve}},
    {{2025, 1, 29}, u"正月初一", {kSpringFestival}},
    {{2025, 2, 12}, u"正月十五", {kLanternFestival}},
    {{2025, 3, 1}, u"二月初二", {kDragonHead}},
    {{2025, 4, 4}, u"三月初七", {kQingming}},
    {{2025, 5, 1}, u"四月初四", {kLabourDay}},
    {{2025, 5, 31}, u"五月初五", {kDragonBoat}},
    {{2025, 7, 31}, u"闰六月初七", {}},  // a leap month has no festivals
    {{2025, 8, 29}, u"七月初七", {kQixi}},
    {{2025, 9, 6}, u"七月十五", {kGhostFestival}},
    {{2025, 10, 1}, u"八月初十", {kNationalDay}},
    {{2025, 10, 6}, u"八月十五", {kMidAutumn}},
    {{2025, 10, 29}, u"九月初九", {kDoubleNinth}},
    {{2025, 12, 21}, u"冬月初二", {kWinterSolstice}},
    {{2026, 1, 1}, u"冬月十三", {kNewYearsDay}},
    {{2026, 1, 26}, u"腊月初八", {kLaba}},
    {{2026, 2, 10}, u"腊月廿三", {kLittleNewYear}},
    {{2020, 5, 27}, u"闰四月初五", {}},
    {{2020, 6, 25}, u"五月初五", {kDragonBoat}},
};

TEST(Festivals, OfKnownDays) {
    for (const TFestivalCase& c : kFestivalCases) {
        const std::int64_t day = Day(c.Date.Year, c.Date.Month, c.Date.Day);
        const std::optional<TAlmanacDay> info = AlmanacDayOf(day);
        ASSERT_TRUE(info);
        const std::u16string lunar = LunarMonthName(info->Lunar.Month, info->Lunar.IsLeap) + std::u16string(LunarDayName(info->Lunar.Day));
        EXPECT_EQ(Utf16ToUtf8(lunar), Utf16ToUtf8(c.Lunar)) << c.Date.Year << "-" << c.Date.Month << "-" << c.Date.Day;
        std::uint32_t expected = 0;
        for (const TFestival f : c.Festivals) expected |= std::uint32_t{1} << f;
        EXPECT_EQ(info->Festivals, expected) << c.Date.Year << "-" << c.Date.Month << "-" << c.Date.Day;
    }
}

// 除夕 is the last day of every lunar year, 廿九 or 三十 with the length of its last month, and no
// other day.
TEST(Festivals, NewYearsEveEndsEveryYear) {
    std::int32_t short29 = 0;
    for (std::int32_t y = 1901; y <= 2099; ++y) {
        const TLunarYear& year = LunarYearOf(y);
        const std::int64_t eve = year.EndDay - 1;
        const std::optional<TAlmanacDay> info = AlmanacDayOf(eve);
        ASSERT_TRUE(info);
        EXPECT_TRUE(info->Festivals >> kNewYearsEve & 1) << y;
        EXPECT_EQ(info->Lunar.Day, year.Months[static_cast<std::size_t>(year.MonthCount - 1)].Days) << y;
        EXPECT_FALSE(FestivalsOfDay(eve - 1) >> kNewYearsEve & 1) << y;
        short29 += info->Lunar.Day == 29;
    }
    EXPECT_GT(short29, 0);
}

// Threads that ask for the same years at once get the same answers as one thread alone.
TEST(ChineseCalendar, ConcurrentFirstUseGivesOneAnswer) {
    const std::int64_t first = Day(7001, 1, 1), last = Day(7003, 12, 31);
    std::vector<std::vector<std::int32_t>> codes(4);
    std::vector<std::thread> threads;
    for (auto& out : codes) {
        threads.emplace_back([&out, first, last] {
            for (std::int64_t d = first; d <= last; ++d) {
                const TLunarDate date = LunarDateOfDay(d).value();
                out.push_back((date.IsLeap ? -1 : 1) * (100 * date.Month + date.Day));
            }
        });
    }
    for (auto& t : threads) t.join();
    for (const auto& out : codes) EXPECT_EQ(out, codes[0]);
}

}  // namespace
}  // namespace datecalc::almanac
