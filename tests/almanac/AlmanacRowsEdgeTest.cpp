// The almanac rows where a small slip would not show in ordinary dates: the switch of civil time
// from Beijing local mean time to UTC+8 at 1929-01-01, festivals never on a leap month's day, the
// sign of the equation of time, the longitudes ±180 themselves, and the terms of a year far from
// the present, where 小寒 falls on 31 December. Expected values come from the published calendars
// (leap months as the Hong Kong Observatory and ICU give them) and from the worked cases.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Rows.h"
#include "tests/support/CliRun.h"
#include "tests/support/TestPress.h"

namespace datecalc {
namespace {

constexpr std::int32_t kTermTimes = 46, kLunarMonths = 47, kFullLunar = 49, kFourPillars = 50;

std::string Press(std::int32_t row, std::u16string p1, std::u16string p2 = u"") {
    TTestPress press(std::move(p1), std::move(p2));
    return Utf16ToUtf8(press.Run(row));
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find('\n', from)) != std::string::npos; from = at + 1) {
        lines.push_back(text.substr(from, at - from));
    }
    return lines;
}

// 夏至 1928 came at 1928-06-21 16:06 UT: 23:52 in Beijing local mean time, the civil time of 1928,
// but 00:06 on the 22nd at UTC+8. The switch is at the start of 1929, not of 1928.
TEST(AlmanacRowsEdge, CivilDaysFollowBeijingLocalMeanTimeUntil1929) {
    const std::vector<std::string> lines = Lines(Press(kFullLunar, u"19280621\n19280622"));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0].ends_with("\t夏至")) << lines[0];
    EXPECT_EQ(lines[1].find("夏至"), std::string::npos) << lines[1];
}

// Lunar festivals fall on regular months only: the same day of a leap month has none. Leap months
// of the published calendar: 闰二月 2023, 闰五月 1952, 闰七月 1968, 闰八月 1957, 闰九月 2014 (no leap
// 正月 or 腊月 occurs between 1950 and 2100).
TEST(AlmanacRowsEdge, NoFestivalOnALeapMonthsDay) {
    struct TCase {
        std::u16string_view Date;
        std::string_view Lunar;     // what the answer says of the day
        std::string_view Festival;  // the festival of the regular month's day
    };
    const TCase kCases[] = {
        {u"20230323", "闰二月初二", "龙抬头"}, {u"19520626", "闰五月初五", "端午"},
        {u"19680830", "闰七月初七", "七夕"}, {u"19680907", "闰七月十五", "中元"},
        {u"19571008", "闰八月十五", "中秋"}, {u"20141101", "闰九月初九", "重阳"},
    };
    for (const TCase& c : kCases) {
        const std::string answer = Press(kFullLunar, TText(c.Date));
        EXPECT_NE(answer.find(c.Lunar), std::string::npos) << answer;
        EXPECT_EQ(answer.find(c.Festival), std::string::npos) << answer;
    }
    EXPECT_NE(Press(kFullLunar, u"20230221").find("\t龙抬头"), std::string::npos) << "二月初二 of 2023";
}

// True solar time at 116.4°E on 2024-01-15 12:00 Beijing time: the mean local time 11:45:36 plus
// the equation of time, -9 min 07 s that day (the Sun late: sundials slow), gives 11:36:29.
// Longitudes ±180 are the ends of the range and are read.
TEST(AlmanacRowsEdge, TrueSolarTimeAddsTheEquationOfTimeAndReadsBothEndsOfTheLongitudes) {
    EXPECT_TRUE(Press(kFourPillars, u"20240115:120000", u"116.4").starts_with("2024-01-15 11:36:29\t")) << "nutation sign";
    struct TCase {
        std::u16string_view Longitude;
        std::string_view Start;  // 02:00 at UTC+8 is 18:00 UT on the 4th; ±12 h, then -14 min
        std::string_view Hour;   // its hour pillar's branch
    };
    for (const TCase& c : {TCase{u"180", "2024-02-05 05:46", "卯时"}, TCase{u"-180", "2024-02-04 05:46", "卯时"}}) {
        TTestPress press(u"20240205:020000", TText(c.Longitude));
        const std::string answer = Utf16ToUtf8(press.Run(kFourPillars));
        EXPECT_FALSE(press.Outcome.RefusedInput) << answer;
        EXPECT_TRUE(answer.starts_with(c.Start)) << answer;
        EXPECT_NE(answer.find(c.Hour), std::string::npos) << answer;
    }
}

// Row 47 writes a new moon in the civil time its month is counted in. The first month of 1662 began
// on 1662-02-18, the day of its new moon in Beijing local mean time (00:08:36 on the 19th at UTC+8,
// 14 min 20 s ahead); the month that begins in January 1929 is on UTC+8 and has no mark.
TEST(AlmanacRowsEdge, NewMoonsBefore1929AreWrittenInBeijingLocalMeanTime) {
    const std::vector<std::string> y1662 = Lines(Press(kLunarMonths, u"1662"));
    ASSERT_FALSE(y1662.empty());
    EXPECT_EQ(y1662[0], "正月\t1662-02-18\t大\t朔 1662-02-18 23:54:16 北京地方平时");
    const std::vector<std::string> y1928 = Lines(Press(kLunarMonths, u"1928"));
    ASSERT_GE(y1928.size(), 2u);
    EXPECT_TRUE(y1928[y1928.size() - 2].starts_with("冬月\t1928-12-12\t")) << y1928[y1928.size() - 2];
    EXPECT_TRUE(y1928[y1928.size() - 2].ends_with(" 北京地方平时"));
    EXPECT_TRUE(y1928.back().starts_with("腊月\t1929-01-11\t")) << y1928.back();
    EXPECT_TRUE(y1928.back().ends_with(":08")) << "UTC+8, no mark: " << y1928.back();
    for (const std::string& line : Lines(Press(kLunarMonths, u"2023"))) {
        EXPECT_EQ(line.find("北京地方平时"), std::string::npos) << line;
        // The new moon lies on the day the month begins.
        EXPECT_EQ(line.substr(line.find("朔 ") + 4, 10), line.substr(line.find('\t') + 1, 10)) << line;
    }
}

// Row 46 lists the terms whose instants fall in the year, in time order. From 9236 小寒 falls on
// 31 December: 9236 holds two (on 1 January and 31 December), 9237 none, and 9999 the one of
// 9999-12-31 but not that of 9998-12-31.
TEST(AlmanacRowsEdge, TermTimesListTheTermsThatFallInTheYear) {
    struct TCase {
        std::u16string_view Year;
        std::size_t Count;
        std::size_t SmallCold;  // how many 小寒
    };
    for (const TCase& c : {TCase{u"2026", 24, 1}, TCase{u"9236", 25, 2}, TCase{u"9237", 23, 0}, TCase{u"9999", 24, 1}}) {
        const std::string year = Utf16ToUtf8(c.Year);
        const std::vector<std::string> lines = Lines(Press(kTermTimes, TText(c.Year)));
        EXPECT_EQ(lines.size(), c.Count) << year;
        std::size_t smallCold = 0;
        std::string previous;
        for (const std::string& line : lines) {
            const std::string when = line.substr(line.find('\t') + 1);
            EXPECT_TRUE(when.starts_with(year + "-")) << line;
            EXPECT_LT(previous, when) << line;
            previous = when;
            smallCold += line.starts_with("小寒\t") ? 1 : 0;
        }
        EXPECT_EQ(smallCold, c.SmallCold) << year;
    }
    const std::vector<std::string> y9999 = Lines(Press(kTermTimes, u"9999"));
    ASSERT_FALSE(y9999.empty());
    EXPECT_TRUE(y9999.front().starts_with("大寒\t9999-01-")) << y9999.front();
    EXPECT_TRUE(y9999.back().starts_with("小寒\t9999-12-31 ")) << y9999.back();
    // The full lunar answer puts that 小寒 on the same day.
    EXPECT_TRUE(Press(kFullLunar, u"99991231").ends_with("\t小寒\n"));
}

}  // namespace
}  // namespace datecalc
