// Row 51, 指定月份农历月历, through the press and through datecalc-cli: the lines of a month from the
// almanac and the official holiday data, months named by "yyyymm" or by a date, lines that name no
// month, both ends of the years.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/MonthCalendar.h"
#include "app/Rows.h"
#include "core/Utf.h"
#include "tests/support/CliRun.h"
#include "tests/support/TestPress.h"

namespace datecalc {
namespace {

constexpr std::int32_t kMonthRow = 51;
static_assert(kRows[kMonthRow].ListText == u"指定月份农历月历");

// May 2020 as an almanac prints it, with the State Council's notice for 2020: 1 to 5 May off,
// Saturday 9 May worked; 立夏 on the 5th, the full moon on the 7th (18:45), 小满 on the 20th, the leap
// fourth month from the 23rd.
constexpr std::u16string_view kMay2020 =
    u"2020年5月 庚子鼠年\n"
    u"一\t二\t三\t四\t五\t六\t日\n"
    u"\t\t\t\t1 劳动节休\t2 初十休\t3 十一休\n"
    u"4 十二休\t5 立夏休\t6 十四\t7 十五○\t8 十六\t9 十七班\t10 十八\n"
    u"11 十九\t12 二十\t13 廿一\t14 廿二\t15 廿三\t16 廿四\t17 廿五\n"
    u"18 廿六\t19 廿七\t20 小满\t21 廿九\t22 三十\t23 闰四月\t24 初二\n"
    u"25 初三\t26 初四\t27 初五\t28 初六\t29 初七\t30 初八\t31 初九\n";

TEST(MonthCalendarRow, WritesTheMonthOfEachLineAndRefusesWhatNamesNoMonth) {
    TTestPress press(u"202005\n2020-13\n20200523:120000\n");
    EXPECT_EQ(press.Run(kMonthRow), TText(kMay2020) + u"2020-13\t输入格式有误\n" + TText(kMay2020));
    EXPECT_EQ(press.Outcome.End, TPressEnd::Answered);
    EXPECT_TRUE(press.Outcome.RefusedInput);

    for (const std::u16string_view bad :
         {u"20200", u"2020-5", u"２０２００５", u"abcdef", u"99991", u"2020-0501", u"202005:12", u"20200523:1200"}) {
        TTestPress refused{TText(bad)};
        EXPECT_EQ(refused.Run(kMonthRow), TText(bad) + u"\t输入格式有误\n") << Utf16ToUtf8(bad);
    }
    TTestPress year0{u"000012\n00000105"};
    EXPECT_EQ(year0.Run(kMonthRow), u"000012\t日期超出范围：公元1年至9999年\n00000105\t日期超出范围：公元1年至9999年\n");
    TTestPress separated{u" 2020/05 "};
    EXPECT_EQ(separated.Run(kMonthRow), TText(kMay2020));
}

// The first and the last month of the years: 0001-01-01 was a Monday (proleptic Gregorian) and
// 9999-12-31 a Friday, on which 小寒 of 10000 begins (from about 9236 on, 小寒 falls on 31 December).
TEST(MonthCalendarRow, BothEndsOfTheYearsAnswer) {
    TTestPress press(u"000101\n999912");
    const std::string text = Utf16ToUtf8(press.Run(kMonthRow));
    EXPECT_EQ(press.Outcome.End, TPressEnd::Answered);
    EXPECT_FALSE(press.Outcome.RefusedInput);
    std::vector<std::string> lines;
    for (std::size_t from = 0, at; (at = text.find('\n', from)) != std::string::npos; from = at + 1) {
        lines.push_back(text.substr(from, at - from));
    }
    ASSERT_EQ(lines.size(), 14u) << text;  // title, heads and five weeks each
    EXPECT_EQ(lines[0], "0001年1月（格里历外推） 庚申猴年\t农历按当时颁行的历书")
        << "lunar year 0 runs into January of the year 1";
    EXPECT_EQ(lines[1], "一\t二\t三\t四\t五\t六\t日");
    EXPECT_TRUE(lines[2].starts_with("1 ")) << lines[2];
    EXPECT_TRUE(lines[6].starts_with("29 ") && lines[6].find("\t31 ") != std::string::npos) << lines[6];
    EXPECT_EQ(lines[7], "9999年12月 己亥猪年\t9999年按放假办法推算（含补假，未含调休）");
    EXPECT_TRUE(lines[9].starts_with("\t\t1 ")) << lines[9];
    EXPECT_TRUE(lines[13].ends_with("\t31 小寒\t\t")) << lines[13];
}

TEST(MonthCalendarRow, AnswersThroughTheCommandLine) {
    const TCliRun byIndex = RunCli({"51", "202005"});
    EXPECT_EQ(byIndex.Status, 0);
    EXPECT_EQ(byIndex.Out, Utf16ToUtf8(kMay2020));
    const TCliRun byName = RunCli({"指定月份农历月历", "-"}, "20200501\nx\n");
    EXPECT_EQ(byName.Status, 1) << "a refused line";
    EXPECT_EQ(byName.Out, Utf16ToUtf8(kMay2020) + "x\t输入格式有误\n");
}

}  // namespace
}  // namespace datecalc
