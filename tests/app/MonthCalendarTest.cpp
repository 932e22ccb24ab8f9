// The month calendar's cells and lines: where each day stands, the text under it and its marks, from
// a table of made-up day facts; then the titles of months from the real calendars.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/MonthCalendar.h"
#include "core/DateTime.h"
#include "core/Failure.h"
#include "core/Utf.h"

namespace datecalc {
namespace {

std::int64_t Day(std::int32_t y, std::int32_t m, std::int32_t d) { return DayNumberFromCivil(y, m, d); }

// Made-up facts for a few days of 2020; every other day has none.
TDayFacts MadeUpFacts(std::int64_t dayNumber) {
    static const std::map<std::int64_t, TDayFacts> kFacts = {
        {Day(2020, 5, 1), {2020, 4, 9, false, u"", u"劳动节", TDayMark::DayOff, u"", false}},
        {Day(2020, 5, 2), {2020, 4, 10, false, u"", u"", TDayMark::DayOff, u"", false}},    // a Saturday off
        {Day(2020, 5, 5), {2020, 4, 13, false, u"立夏", u"", TDayMark::DayOff, u"", false}},  // a term on a Tuesday off
        {Day(2020, 5, 9), {2020, 4, 17, false, u"", u"", TDayMark::WorkDay, u"", false}},   // a Saturday worked
        {Day(2020, 5, 10), {2020, 4, 18, false, u"", u"", TDayMark::None, u"", false}},     // a plain Sunday
        {Day(2020, 5, 11), {2020, 4, 19, false, u"", u"", TDayMark::None, u"", false}},     // a plain Monday
        {Day(2020, 5, 23), {2020, 4, 1, true, u"", u"", TDayMark::None, u"", false}},       // the leap month begins
        {Day(2020, 4, 23), {2020, 4, 1, false, u"", u"", TDayMark::None, u"", false}},
        {Day(2020, 1, 25), {2020, 1, 1, false, u"", u"春节", TDayMark::DayOff, u"", false}},
        {Day(2020, 4, 4), {2020, 3, 12, false, u"清明", u"清明", TDayMark::DayOff, u"", false}},
        {Day(2020, 12, 15), {2020, 11, 1, false, u"", u"", TDayMark::None, u"", false}},
        {Day(2021, 1, 13), {2020, 12, 1, false, u"", u"", TDayMark::None, u"", false}},
        {Day(2020, 2, 23), {2020, 2, 1, false, u"", u"", TDayMark::None, u"", false}},
        {Day(2020, 6, 25), {2020, 5, 5, false, u"夏至", u"端午", TDayMark::DayOff, u"", false}},  // both: the festival shows
        {Day(2020, 5, 7), {2020, 4, 15, false, u"", u"", TDayMark::None, u"", true}},      // the full moon
        {Day(2020, 5, 12), {2020, 4, 20, false, u"", u"", TDayMark::None, u"初伏", false}},  // a marker alone
        {Day(2020, 5, 21), {2020, 4, 29, false, u"小满", u"", TDayMark::None, u"入梅", true}},  // the term shows
    };
    const auto found = kFacts.find(dayNumber);
    return found != kFacts.end() ? found->second : TDayFacts{};
}

TEST(MonthCell, ShowsTheFestivalElseTheTermElseTheMarkerElseTheLunarDayAndMarksRestAndWork) {
    struct TCase {
        std::int64_t DayNumber;
        std::u16string_view Below;
        bool Special;
        std::u16string_view Mark;
        bool Rest;
        bool MakeUp;
    };
    const TCase kCases[] = {
        {Day(2020, 5, 1), u"劳动节", true, u"休", true, false},
        {Day(2020, 5, 2), u"初十", false, u"休", true, false},
        {Day(2020, 5, 5), u"立夏", true, u"休", true, false},
        {Day(2020, 5, 9), u"十七", false, u"班", false, true},
        {Day(2020, 5, 10), u"十八", false, u"", true, false},
        {Day(2020, 5, 11), u"十九", false, u"", false, false},
        {Day(2020, 5, 23), u"闰四月", false, u"", true, false},
        {Day(2020, 4, 23), u"四月", false, u"", false, false},
        {Day(2020, 1, 25), u"春节", true, u"休", true, false},
        {Day(2020, 4, 4), u"清明", true, u"休", true, false},
        {Day(2020, 12, 15), u"冬月", false, u"", false, false},
        {Day(2021, 1, 13), u"腊月", false, u"", false, false},
        {Day(2020, 2, 23), u"二月", false, u"", true, false},
        {Day(2020, 6, 25), u"端午", true, u"休", true, false},
        {Day(2020, 6, 26), u"", false, u"", false, false},  // no facts: no text below
        {Day(2020, 5, 7), u"十五", false, u"", false, false},
        {Day(2020, 5, 12), u"初伏", true, u"", false, false},   // a marker where no festival or term stands
        {Day(2020, 5, 21), u"小满", true, u"", false, false},   // the term before the marker
    };
    for (const auto& c : kCases) {
        const TMonthCell cell = MonthCell(c.DayNumber, MadeUpFacts);
        const TDateParts date = CivilFromDayNumber(c.DayNumber);
        EXPECT_EQ(cell.Day, date.Day);
        EXPECT_EQ(cell.Below, c.Below) << date.Month << "-" << date.Day;
        EXPECT_EQ(cell.Special, c.Special) << date.Month << "-" << date.Day;
        EXPECT_EQ(cell.Mark, c.Mark) << date.Month << "-" << date.Day;
        EXPECT_EQ(cell.Rest, c.Rest) << date.Month << "-" << date.Day;
        EXPECT_EQ(cell.MakeUp, c.MakeUp) << date.Month << "-" << date.Day;
        EXPECT_EQ(cell.FullMoon, MadeUpFacts(c.DayNumber).FullMoon) << date.Month << "-" << date.Day;
    }
    EXPECT_TRUE(MonthCell(Day(2020, 5, 7), MadeUpFacts).FullMoon);
}

TDayFacts NoFacts(std::int64_t) { return {}; }

// Months whose first weekday and number of weeks a printed calendar shows: day 1 in its weekday's
// column of the first row (Monday first), the days in order, only the month's days marked.
TEST(MonthSheet, PutsDayOneUnderItsWeekdayAndCountsTheWeeks) {
    struct TCase {
        std::int32_t Year, Month;
        std::int32_t Column;  // of day 1: 0 Monday .. 6 Sunday
        std::int32_t Weeks;
    };
    const TCase kCases[] = {
        {1, 1, 0, 5},        // 0001-01-01, proleptic Gregorian: a Monday
        {1582, 10, 4, 5},    // 1582-10-15, the first Gregorian day, was a Friday, so was the 1st
        {1900, 2, 3, 5},     // 1900 no leap year: 28 days from a Thursday
        {2000, 2, 1, 5},     // 29 days from a Tuesday
        {2015, 2, 6, 5},     // a Sunday, 28 days
        {2021, 2, 0, 4},     // Monday 1 February 2021: exactly four weeks
        {2020, 5, 4, 5},     // a Friday
        {2020, 8, 5, 6},     // Saturday 1 August 2020, 31 days: six weeks
        {2026, 3, 6, 6},     // Sunday 1 March 2026, 31 days: six weeks
        {9999, 12, 2, 5},    // 9999-12-31 is a Friday, so the 1st a Wednesday
    };
    for (const TCase& c : kCases) {
        SCOPED_TRACE(std::to_string(c.Year) + "-" + std::to_string(c.Month));
        const TMonthSheet sheet = MonthSheet(c.Year, c.Month, NoFacts);
        EXPECT_EQ(sheet.Weeks, c.Weeks);
        const TMonthCell& one = sheet.Cells[static_cast<std::size_t>(c.Column)];
        EXPECT_EQ(one.Day, 1);
        EXPECT_TRUE(one.InMonth);
        EXPECT_EQ(one.DayNumber, Day(c.Year, c.Month, 1));
        std::int32_t inMonth = 0;
        for (std::int32_t i = 0; i < kSheetCells; ++i) {
            const TMonthCell& cell = sheet.Cells[static_cast<std::size_t>(i)];
            if (cell.Day == 0) {
                EXPECT_TRUE(c.Year == 1 || c.Year == 9999) << "an empty cell beyond the range only, cell " << i;
                continue;
            }
            if (i > 0 && sheet.Cells[static_cast<std::size_t>(i - 1)].Day != 0) {
                EXPECT_EQ(cell.DayNumber, sheet.Cells[static_cast<std::size_t>(i - 1)].DayNumber + 1) << i;
            }
            EXPECT_EQ(cell.InMonth, i >= c.Column && cell.DayNumber <= Day(c.Year, c.Month, DaysInMonth(c.Year, c.Month)));
            if (cell.InMonth) {
                EXPECT_EQ(cell.Day, i - c.Column + 1);
            }
            EXPECT_EQ(cell.Rest, i % 7 >= 5) << "Saturday and Sunday rest when nothing is marked";
            inMonth += cell.InMonth ? 1 : 0;
        }
        EXPECT_EQ(inMonth, DaysInMonth(c.Year, c.Month));
    }
}

TEST(MonthSheet, TitleAndLunarYears) {
    struct TCase {
        std::int32_t Year;
        std::int32_t Month;
        std::u16string_view Title;
        std::u16string_view LunarYears;
    };
    const TCase kCases[] = {
        {2020, 5, u"2020年5月", u"庚子鼠年"},
        {2020, 12, u"2020年12月", u"庚子鼠年"},
        {2020, 1, u"2020年1月", u"己亥猪年 庚子鼠年"},  // 春节 on 25 January
        {2023, 1, u"2023年1月", u"壬寅虎年 癸卯兔年"},
        {2023, 2, u"2023年2月", u"癸卯兔年"},
        {1984, 2, u"1984年2月", u"癸亥猪年 甲子鼠年"},  // 春节 on 2 February
    };
    for (const auto& c : kCases) {
        const TMonthSheet sheet = MonthSheet(c.Year, c.Month);
        EXPECT_EQ(sheet.Title, c.Title);
        EXPECT_EQ(sheet.LunarYears, c.LunarYears) << Utf16ToUtf8(sheet.Title);
    }
    // Before November 1582 the grid is the Gregorian month extended back, and says so.
    EXPECT_EQ(MonthSheet(618, 3, NoFacts).Title, u"0618年3月（格里历外推）");
    EXPECT_EQ(MonthSheet(1582, 10, NoFacts).Title, u"1582年10月（格里历外推）");
    EXPECT_EQ(MonthSheet(1582, 11, NoFacts).Title, u"1582年11月");
    EXPECT_EQ(MonthSheet(618, 3, NoFacts).LunarYears, u"") << "no lunar facts, no lunar year";
}

TEST(MonthSheet, OutsideTheYearsFailsToBuildTheDate) {
    for (const auto& [year, month] : {std::pair{0, 1}, {10000, 1}, {2020, 0}, {2020, 13}}) {
        EXPECT_THROW(MonthSheet(year, month), TFailure) << year << "-" << month;
    }
}

TEST(MonthSheetLines, MayOf2020WithMadeUpFacts) {
    const std::vector<TText> lines = MonthSheetLines(MonthSheet(2020, 5, MadeUpFacts));
    const std::vector<TText> expected = {
        u"2020年5月 庚子鼠年",  // the lunar year of the made-up 1 May
        u"一\t二\t三\t四\t五\t六\t日",
        u"\t\t\t\t1 劳动节休\t2 初十休\t3",
        u"4\t5 立夏休\t6\t7 十五○\t8\t9 十七班\t10 十八",
        u"11 十九\t12 初伏\t13\t14\t15\t16\t17",
        u"18\t19\t20\t21 小满○\t22\t23 闰四月\t24",
        u"25\t26\t27\t28\t29\t30\t31",
    };
    EXPECT_EQ(lines, expected);
}

}  // namespace
}  // namespace datecalc
