// Rows 53 to 55 as one press runs them, through the row table, and what the full lunar answer (row
// 49) and the month calendar (row 51) add: the dates of tyme4j's tests (see SeasonsTest.cpp), the
// strict reading of years, and every year 1..9999 answered by rows 53 and 55.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/Rows.h"
#include "core/Utf.h"
#include "tests/support/TestPress.h"

namespace datecalc {
namespace {

constexpr std::int32_t kDogDaysRow = RowOf(u"指定年份三伏数九");
constexpr std::int32_t kMoonRow = RowOf(u"指定年份月相时刻");
constexpr std::int32_t kPentadRow = RowOf(u"指定年份七十二候");
constexpr std::int32_t kTermRow = RowOf(u"指定年份节气时刻");
constexpr std::int32_t kFullLunarRow = RowOf(u"公历转农历全信息");
constexpr std::int32_t kMonthRow = RowOf(u"指定月份农历月历");
static_assert(kDogDaysRow > 51 && kMoonRow > 51 && kPentadRow > 51 && kFullLunarRow == 49 && kMonthRow == 51);

std::vector<std::string> Press(std::int32_t row, std::u16string p1) {
    TTestPress press(std::move(p1));
    press.Run(row);
    EXPECT_TRUE(press.Failure().empty()) << Utf16ToUtf8(press.Failure());
    return Utf8Lines(press.Text());
}

TEST(SeasonRows, DogDaysAndNinesOf2011) {
    const std::vector<std::string> expected = {
        "初伏\t2011-07-14", "中伏\t2011-07-24\t20天", "末伏\t2011-08-13", "出伏\t2011-08-23",
        "入梅\t2011-06-10", "出梅\t2011-07-15",
        "一九\t2011-12-22", "二九\t2011-12-31", "三九\t2012-01-09", "四九\t2012-01-18", "五九\t2012-01-27",
        "六九\t2012-02-05", "七九\t2012-02-14", "八九\t2012-02-23", "九九\t2012-03-03", "出九\t2012-03-12"};
    EXPECT_EQ(Press(kDogDaysRow, u"2011"), expected);
}

TEST(SeasonRows, SeveralYearsEachUnderItsYearAndBadLinesRefused) {
    const std::vector<std::string> lines = Press(kDogDaysRow, u"2012\n\nabc\n0\n 2024 \n10000\n20240");
    ASSERT_EQ(lines.size(), 38u);  // 2012年 and 16 lines, two refusals, 2024年 and 16 lines, two refusals
    EXPECT_EQ(lines[0], "2012年");
    EXPECT_EQ(lines[2], "中伏\t2012-07-28\t10天");
    EXPECT_EQ(lines[17], "abc\t输入格式有误：年份写作2026或2026年（公元1年至9999年）");
    EXPECT_EQ(lines[18], "0\t日期超出范围：公元1年至9999年");
    EXPECT_EQ(lines[19], "2024年");
    EXPECT_EQ(lines[24], "入梅\t2024-06-11");
    EXPECT_EQ(lines[25], "出梅\t2024-07-06");
    EXPECT_EQ(lines[36], "10000\t输入格式有误：年份写作2026或2026年（公元1年至9999年）");
    EXPECT_EQ(lines[37], "20240\t输入格式有误：年份写作2026或2026年（公元1年至9999年）");
}

TEST(SeasonRows, MoonPhasesOf2024) {
    const std::vector<std::string> lines = Press(kMoonRow, u"2024");
    ASSERT_EQ(lines.size(), 50u);
    // Beijing time; the minutes as the U.S. Naval Observatory lists them in UT (2024-01-04 03:30 last
    // quarter, 01-11 11:57 new moon, 09-18 02:34 full moon, 12-30 22:27 new moon).
    EXPECT_EQ(lines[0].substr(0, lines[0].size() - 2), "下弦\t2024-01-04 11:30:");
    EXPECT_EQ(lines[1].substr(0, lines[1].size() - 2), "朔\t2024-01-11 19:57:");
    EXPECT_EQ(lines[35].substr(0, lines[35].size() - 2), "望\t2024-09-18 10:34:");
    EXPECT_EQ(lines[49].substr(0, lines[49].size() - 2), "朔\t2024-12-31 06:26:");
}

// The 候 that begin in the year, as row 46 lists the terms that fall in it: 冬至 2026-12-22's 末候
// begins 2027-01-01 and is 2027's first; 2026 has 71.
TEST(SeasonRows, PentadsOf2026) {
    const std::vector<std::string> lines = Press(kPentadRow, u"2026");
    ASSERT_EQ(lines.size(), 71u);
    EXPECT_EQ(lines[0], "雁北乡\t2026-01-05\t小寒初候");          // 小寒 2026-01-05
    EXPECT_EQ(lines[1], "鹊始巢\t2026-01-10\t小寒次候");
    EXPECT_EQ(lines[2], "雉始雊\t2026-01-15\t小寒末候");
    EXPECT_EQ(lines[6], "东风解冻\t2026-02-04\t立春初候");        // 立春 2026-02-04
    EXPECT_EQ(lines[70], "麋角解\t2026-12-27\t冬至次候");
    EXPECT_EQ(Press(kPentadRow, u"2027")[0], "水泉动\t2027-01-01\t冬至末候");
    // Far ahead 小寒 comes on 31 December: row 46 lists it in 9998, and so does row 55 its 候.
    const std::vector<std::string> terms9998 = Press(kTermRow, u"9998");
    const std::vector<std::string> pentads9998 = Press(kPentadRow, u"9998");
    const std::vector<std::string> pentads9999 = Press(kPentadRow, u"9999");
    EXPECT_EQ(terms9998.back().substr(0, terms9998.back().find(' ')), "小寒\t9998-12-31");
    EXPECT_EQ(pentads9998.back(), "雁北乡\t9998-12-31\t小寒初候");
    EXPECT_NE(pentads9999.front(), "雁北乡\t9998-12-31\t小寒初候");
    EXPECT_EQ(pentads9999.front().substr(pentads9999.front().find('\t') + 1, 10), "9999-01-05");
}

// Every year answers: rows 53 and 55 for 1..9999, a quarter of the range in each case (each year's
// terms are computed once, for both rows): 16 lines a year for row 53 (the 数九 of 9999 past
// 9999-12-31 left out, as the months of row 47 are), 72 for row 55 (less the 候 of the year 1 that
// would begin before 0001-01-01, if any).
class SeasonRowsEveryYear : public testing::TestWithParam<std::int32_t> {};

TEST_P(SeasonRowsEveryYear, Answers) {
    const std::int32_t first = GetParam(), last = std::min(first + 2499, 9999);
    std::u16string years;
    for (std::int32_t y = first; y <= last; ++y) years += IntText(y) + u"\n";
    for (const std::int32_t row : {kDogDaysRow, kPentadRow}) {
        TTestPress press(years);
        press.Run(row);
        ASSERT_TRUE(press.Failure().empty()) << row;
        ASSERT_FALSE(press.Outcome.RefusedInput) << row;
        const std::vector<std::string> lines = Utf8Lines(press.Text());
        std::size_t headers = 0;
        for (const std::string& line : lines) {
            if (line.find('\t') == std::string::npos) ++headers;
        }
        EXPECT_EQ(headers, static_cast<std::size_t>(last - first + 1)) << row;
        const std::size_t perYear = row == kDogDaysRow ? 16 : 72;
        EXPECT_GE(lines.size(), (perYear + 1) * headers - 9) << row;
        EXPECT_LE(lines.size(), (perYear + 1) * headers + 1) << row;
        EXPECT_EQ(lines[0], std::to_string(first) + "年");
        if (last == 9999 && row == kDogDaysRow) {
            EXPECT_EQ(lines.back().find("出九"), std::string::npos);
        }
    }
}
INSTANTIATE_TEST_SUITE_P(Quarters, SeasonRowsEveryYear, testing::Values(1, 2501, 5001, 7501));

TEST(SeasonRows, FullLunarAnswerNamesMarkersAndTheMoon) {
    const std::vector<std::string> expected = {
        "2011-07-14\t辛卯年六月十四\t初伏",
        "2021-01-08\t庚子年冬月廿五\t三九",
        "2024-06-11\t甲辰年五月初六\t入梅",
        "2024-07-06\t甲辰年六月初一\t小暑\t出梅\t朔 06:57",
        "2024-09-18\t甲辰年八月十六\t望 10:34",
        "2020-12-21\t庚子年冬月初七\t冬至\t一九",
    };
    EXPECT_EQ(Press(kFullLunarRow, u"20110714\n20210108\n20240611\n20240706\n20240918\n20201221"), expected);
}

TEST(SeasonRows, MonthCalendarShowsMarkersAndTheFullMoon) {
    const std::vector<std::string> lines = Press(kMonthRow, u"202007");
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[2], "\t\t1 十一\t2 十二\t3 十三\t4 十四\t5 十五○");
    EXPECT_EQ(lines[4], "13 廿三\t14 廿四\t15 出梅\t16 初伏\t17 廿七\t18 廿八\t19 廿九");
    EXPECT_EQ(lines[5], "20 三十\t21 六月\t22 大暑\t23 初三\t24 初四\t25 初五\t26 中伏");
}

}  // namespace
}  // namespace datecalc
