// The almanac rows as one press of the compute button runs them, through the row table: the solar terms and lunar months
// of a year, lunar dates with leap months, the full lunar answer and the four pillars.
#include <gtest/gtest.h>

#include <string>

#include "app/Rows.h"
#include "app/StrictInput.h"
#include "calendar/almanac/ChineseCalendar.h"
#include "core/Failure.h"
#include "tests/support/CliRun.h"
#include "tests/support/TestPress.h"

namespace datecalc {
namespace {

constexpr std::int32_t kTermTimes = 46, kLunarMonths = 47, kLunarToSolarLeap = 48, kFullLunar = 49, kFourPillars = 50;
static_assert(kRows[kTermTimes].ListText == u"指定年份节气时刻");
static_assert(kRows[kLunarMonths].ListText == u"指定年份农历月表");
static_assert(kRows[kLunarToSolarLeap].ListText == u"农历转公历含闰月");
static_assert(kRows[kFullLunar].ListText == u"公历转农历全信息");
static_assert(kRows[kFourPillars].ListText == u"公历日期生辰八字");

// The whole result area after one press of a row.
std::string Press(std::int32_t row, std::u16string p1, std::u16string p2 = u"") {
    TTestPress press(std::move(p1), std::move(p2));
    return Utf16ToUtf8(press.Run(row));
}

// The message of the failure one press ends with, or "" when it answers.
std::string Failure(std::int32_t row, std::u16string p1, std::u16string p2 = u"") {
    TTestPress press(std::move(p1), std::move(p2));
    press.Run(row);
    return Utf16ToUtf8(press.Failure());
}

// "yyyymmdd:hhnnss" of a clock time.
std::u16string Line(TDateTime t) { return DateTimeText(u"yyyymmdd:hhnnss", t); }

const std::string kYearRange = Utf16ToUtf8(kYearRangeMessage);

// The days the terms of 2026 begin, and the minute of three of them, as published for Beijing time.
TEST(AlmanacRows, SolarTermTimesOfAYear) {
    const std::vector<std::string> lines = SplitLines(Press(kTermTimes, u"2026"));
    const char* const expected[24] = {
        "小寒\t2026-01-05 16:23", "大寒\t2026-01-20", "立春\t2026-02-04 04:02", "雨水\t2026-02-18", "惊蛰\t2026-03-05",
        "春分\t2026-03-20", "清明\t2026-04-05", "谷雨\t2026-04-20", "立夏\t2026-05-05", "小满\t2026-05-21",
        "芒种\t2026-06-05", "夏至\t2026-06-21", "小暑\t2026-07-07", "大暑\t2026-07-23", "立秋\t2026-08-07",
        "处暑\t2026-08-23", "白露\t2026-09-07", "秋分\t2026-09-23", "寒露\t2026-10-08", "霜降\t2026-10-23",
        "立冬\t2026-11-07", "小雪\t2026-11-22", "大雪\t2026-12-07", "冬至\t2026-12-22 04:50"};
    ASSERT_EQ(lines.size(), 24u);
    for (std::size_t i = 0; i < 24; ++i) {
        EXPECT_EQ(lines[i].rfind(expected[i], 0), 0u) << lines[i];
        EXPECT_EQ(lines[i].size(), std::string(expected[i]).substr(0, std::string(expected[i]).find('\t')).size() + 20)
            << lines[i];  // name, tab, "yyyy-mm-dd hh:nn:ss"
    }
}

// The months of lunar 2023 with its leap month 2; new moons to the hour as published.
TEST(AlmanacRows, LunarMonthsOfAYear) {
    const std::vector<std::string> lines = SplitLines(Press(kLunarMonths, u"2023"));
    const char* const expected[] = {
        "正月\t2023-01-22\t小\t朔 2023-01-22 04:", "二月\t2023-02-20\t大\t朔 2023-02-20 15:",
        "闰二月\t2023-03-22\t小\t朔 2023-03-22 01:", "三月\t2023-04-20\t小\t朔 2023-04-20 12:",
        "四月\t2023-05-19\t大\t朔 2023-05-19 23:", "五月\t2023-06-18\t大\t朔 2023-06-18 12:",
        "六月\t2023-07-18\t小\t朔 2023-07-18 02:", "七月\t2023-08-16\t大\t朔 2023-08-16 17:",
        "八月\t2023-09-15\t大\t朔 2023-09-15 09:", "九月\t2023-10-15\t小\t朔 2023-10-15 01:",
        "十月\t2023-11-13\t大\t朔 2023-11-13 17:", "冬月\t2023-12-13\t小\t朔 2023-12-13 07:",
        "腊月\t2024-01-11\t大\t朔 2024-01-11 19:"};
    ASSERT_EQ(lines.size(), std::size(expected));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].rfind(expected[i], 0), 0u) << lines[i];
        EXPECT_EQ(lines[i].size(), std::string(expected[i]).size() + 5) << lines[i];  // "nn:ss"
    }
    const std::string y2033 = Press(kLunarMonths, u"2033");
    EXPECT_NE(y2033.find("冬月\t2033-11-22\t大\t朔 2033-11-22 "), std::string::npos);
    EXPECT_NE(y2033.find("\n闰冬月\t2033-12-22\t小\t朔 2033-12-22 "), std::string::npos);
}

struct TCase {
    std::u16string_view P1;
    std::string_view Answer;  // the whole result area
};

TEST(AlmanacRows, LunarToSolarWithLeapMonths) {
    const TCase cases[] = {
        {u"2020闰0401", "2020闰0401\t2020-05-23\n"},
        {u"20200401", "20200401\t2020-04-23\n"},
        {u"  2023闰0201 \n20330101", "2023闰0201\t2023-03-22\n20330101\t2033-01-31\n"},
        {u"2033闰1101", "2033闰1101\t2033-12-22\n"},
        {u"20240130\n2021闰0401\n2020闰0430", "20240130\t农历无此日\n2021闰0401\t农历无此日\n2020闰0430\t农历无此日\n"},
        {u"abc\n20201301\n2020闰041\n20200401", "abc\t输入格式有误\n20201301\t输入格式有误\n2020闰041\t输入格式有误\n20200401\t2020-04-23\n"},
        // 光绪三十二年四月 began 1906-04-24 as issued (today's rules give 04-23: the new moon is at
        // 23:52 Beijing local mean time on the 23rd)
        {u"19060401\n20890801", "19060401\t1906-04-24\n20890801\t2089-09-04\n"},
    };
    for (const TCase& c : cases) EXPECT_EQ(Press(kLunarToSolarLeap, std::u16string(c.P1)), c.Answer) << c.Answer;
    // A line out of the years is refused on its own line and the lines after it are answered.
    EXPECT_EQ(Press(kLunarToSolarLeap, u"20200401\n00000101\n99991203\n20200501"),
              "20200401\t2020-04-23\n00000101\t" + kYearRange + "\n99991203\t" + kYearRange +
                  "\n20200501\t2020-06-21\n");
    // 正月初一 of the year 1 lies in February of the year 1 (a Julian date, as days before
    // 1582-10-15 are written), and the full answer names it so when asked of that Julian date.
    const std::string first = Press(kLunarToSolarLeap, u"00010101");
    ASSERT_EQ(first.rfind("00010101\t0001-02-", 0), 0u) << first;
    const std::string date = first.substr(9, 10);
    EXPECT_EQ(first.substr(19), "（儒略历）\n");
    // (with the new moon that begins it: 朔 and its time)
    EXPECT_EQ(Press(kFullLunar, u"儒略" + Utf8ToUtf16(date)).rfind(date + "（儒略历）\t辛酉年正月初一\t春节\t朔 ", 0), 0u);
}

TEST(AlmanacRows, FullLunarAnswer) {
    const TCase cases[] = {
        {u"20260216", "2026-02-16\t乙巳年腊月廿九\t除夕\n"},
        {u"20260217", "2026-02-17\t丙午年正月初一\t春节\t朔 20:01\n"},  // new moon 12:01 UT
        {u"20250404", "2025-04-04\t乙巳年三月初七\t清明\n"},
        {u"20251001\n20251006", "2025-10-01\t乙巳年八月初十\t国庆节\n2025-10-06\t乙巳年八月十五\t中秋\n"},
        {u"20200523", "2020-05-23\t庚子年闰四月初一\t朔 01:38\n"},  // new moon 2020-05-22 17:39 UT
        {u"20240101", "2024-01-01\t癸卯年冬月二十\t元旦\n"},
        {u"20251221", "2025-12-21\t乙巳年冬月初二\t冬至\t一九\n"},
        {u"20260204", "2026-02-04\t乙巳年腊月十七\t立春\t六九\n"},  // 冬至 2025-12-21 + 45 days
        {u"abc\n20200523", "abc\t输入格式有误\n2020-05-23\t庚子年闰四月初一\t朔 01:38\n"},
    };
    for (const TCase& c : cases) EXPECT_EQ(Press(kFullLunar, std::u16string(c.P1)), c.Answer) << c.Answer;
    EXPECT_EQ(Press(kFullLunar, u"00010101").rfind("0001-01-01（格里历外推）\t庚申年冬月", 0), 0u);  // lunar year 0
    EXPECT_EQ(Press(kFullLunar, u"99991231").rfind("9999-12-31\t己亥年", 0), 0u);
}

// A minute either side of 立春 2024 and of 惊蛰 2024.
TEST(AlmanacRows, FourPillarsAMinuteEitherSideOfLichunAndJingzhe) {
    const TDateTime lichun = almanac::ClockTimeOf(almanac::SolarTermJdUt(2024, 2), 8.0);
    const TDateTime before = AddSeconds(lichun, -60), after = AddSeconds(lichun, 60);
    const std::vector<std::string> lines = SplitLines(Press(kFourPillars, Line(before) + u"\n" + Line(after)));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], Utf16ToUtf8(DateTimeText(u"yyyy-mm-dd hh:nn:ss", before)) + "\t癸卯年 乙丑月 戊戌日 庚申时");
    EXPECT_EQ(lines[1], Utf16ToUtf8(DateTimeText(u"yyyy-mm-dd hh:nn:ss", after)) + "\t甲辰年 丙寅月 戊戌日 庚申时");

    const TDateTime jingzhe = almanac::ClockTimeOf(almanac::SolarTermJdUt(2024, 4), 8.0);
    const std::string month = Press(kFourPillars, Line(AddSeconds(jingzhe, -60)) + u"\n" + Line(AddSeconds(jingzhe, 60)));
    EXPECT_NE(month.find("甲辰年 丙寅月"), std::string::npos);
    EXPECT_NE(month.find("甲辰年 丁卯月"), std::string::npos);
}

TEST(AlmanacRows, FourPillarsInLocalTrueSolarTime) {
    // 02:00 Beijing time at 75°E is 22:45 of the day before in true solar time: 戊戌 day, 癸亥 period.
    const std::string answer = Press(kFourPillars, u"20240205:020000", u"75");
    EXPECT_EQ(answer.rfind("2024-02-04 22:4", 0), 0u) << answer;
    EXPECT_NE(answer.find("\t甲辰年 丙寅月 戊戌日 癸亥时\n"), std::string::npos) << answer;
    EXPECT_EQ(Press(kFourPillars, u"20240205:020000", u" "), "2024-02-05 02:00:00\t甲辰年 丙寅月 己亥日 乙丑时\n");
    EXPECT_EQ(Failure(kFourPillars, u"20240205:020000", u"东经75"), "参数二应为经度（-180至180）：东经75");
    EXPECT_EQ(Failure(kFourPillars, u"20240205:020000", u"181"), "参数二应为经度（-180至180）：181");
    // The longitude 180 itself is one.
    EXPECT_EQ(Press(kFourPillars, u"20240205:020000", u"180").rfind("2024-02-05 0", 0), 0u);
    EXPECT_EQ(Press(kFourPillars, u"abc", u""), "abc\t输入格式有误\n");
}

// Refused lines count as refused input for the front ends (the command line exits 1), 农历无此日 too:
// the line has no answer.
TEST(AlmanacRows, RefusedInputIsNoted) {
    const struct {
        std::int32_t Row;
        std::u16string_view P1, P2;
        bool Refused;
    } cases[] = {
        {kLunarToSolarLeap, u"abc", u"", true},        {kLunarToSolarLeap, u"20240130", u"", true},
        {kLunarToSolarLeap, u"20240129", u"", false},  {kLunarToSolarLeap, u"２０２４０１２９", u"", false},
        {kFullLunar, u"2024-13-01", u"", true},        {kFourPillars, u"20240101", u"-120.5", false},
        {kTermTimes, u"2024", u"", false},             {kTermTimes, u"2024\n0", u"", true},
        {kTermTimes, u"2024年", u"", false},           {kLunarMonths, u"２０２４", u"", false},
    };
    for (const auto& c : cases) {
        TTestPress press{TText(c.P1), TText(c.P2)};
        press.Run(c.Row);
        EXPECT_EQ(press.Outcome.RefusedInput, c.Refused) << c.Row;
        EXPECT_EQ(press.Outcome.End, TPressEnd::Answered) << c.Row;
    }
}

TEST(AlmanacRows, BothEndsOfTheYears) {
    for (const std::int32_t row : {kTermTimes, kLunarMonths}) {
        EXPECT_EQ(SplitLines(Press(row, u"0001")).size() >= 12, true);
        EXPECT_EQ(SplitLines(Press(row, u"9999")).size() >= 12, true);
        EXPECT_EQ(Press(row, u"0000"), "0000\t" + kYearRange + "\n");
        EXPECT_EQ(Press(row, u"abcd"), "abcd\t输入格式有误：年份写作2026或2026年（公元1年至9999年）\n");
    }
    const std::vector<std::string> lines = SplitLines(Press(kFourPillars, u"00010101:000000\n99991231:235959"));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].rfind("0001-01-01（格里历外推） 00:00:00\t庚申年 戊子月 ", 0), 0u) << lines[0];
    // By 9999, with ΔT near 2.4 days, 小寒 of the year 10000 falls on 31 December 9999: 丑 month.
    EXPECT_EQ(lines[1].rfind("9999-12-31 23:59:59\t己亥年 丁丑月 ", 0), 0u) << lines[1];
}

TEST(AlmanacRows, ThroughTheCommandLine) {
    const TCliRun eve = RunCli({"49", "20260216"});
    EXPECT_EQ(eve.Status, 0);
    EXPECT_EQ(eve.Out, "2026-02-16\t乙巳年腊月廿九\t除夕\n");
    const TCliRun west = RunCli({"公历日期生辰八字", "20240205:020000", "75"});
    EXPECT_EQ(west.Status, 0);
    EXPECT_EQ(west.Out.rfind("2024-02-04 22:4", 0), 0u) << west.Out;
    const TCliRun batch = RunCli({"48", "-"}, "2020闰0401\nabc\n");
    EXPECT_EQ(batch.Status, 1);  // a refused line
    EXPECT_EQ(batch.Out, "2020闰0401\t2020-05-23\nabc\t输入格式有误\n");
    const TCliRun none = RunCli({"48", "2026闰0601"});
    EXPECT_EQ(none.Status, 1);
    EXPECT_EQ(none.Out, "2026闰0601\t农历无此日\n");
    const TCliRun year0 = RunCli({"46", "0000"});
    EXPECT_EQ(year0.Status, 1);
    EXPECT_EQ(year0.Out, "0000\t" + kYearRange + "\n");
    const TCliRun months = RunCli({"47", "2033"});
    EXPECT_EQ(months.Status, 0);
    EXPECT_EQ(SplitLines(months.Out).size(), 13u);
}

}  // namespace
}  // namespace datecalc
