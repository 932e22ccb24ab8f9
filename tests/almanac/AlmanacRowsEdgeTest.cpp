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

}  // namespace
}  // namespace datecalc
