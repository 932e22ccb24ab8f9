#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "app/Dispatcher.h"
#include "app/LineList.h"
#include "app/ResultArea.h"
#include "calendar/ganzhi/Zodiac.h"
#include "calendar/lunar/LunarToSolar.h"
#include "core/Clock.h"
#include "tests/support/IcuChinese.h"
#include "tests/support/TestPress.h"

namespace datecalc {
namespace {

std::string Utf8(std::u16string_view t) { return Utf16ToUtf8(t); }

// One press of the compute button with row `index`, parameter one `p1` and the clock at `now`.
TText Press(std::int32_t index, std::u16string p1, TDateTime now = MakeDate(2020, 6, 1)) {
    TTestPress press(std::move(p1), u"", now);
    return press.Run(index);
}

struct TRowCase {
    std::int32_t Index;
    std::u16string_view Input;
    std::u16string_view Answer;  // the whole result area
};
const TRowCase kRows[] = {
    // 14 日期转换汉字日期
    {14, u"20200801", u"2020-08-01\t二0二0年八月一日\n"},
    {14, u"20191231\n20211121\n20200229\n20001010",
     u"2019-12-31\t二0一九年十二月三一日\n2021-11-21\t二0二一年十一月二一日\n2020-02-29\t二0二0年二月二九日\n"
     u"2000-10-10\t二000年十月十日\n"},
    {14, u"19990930:235959", u"1999-09-30\t一九九九年九月三十日\n"},
    {14, u"06180101", u"0618-01-01\t0六一八年一月一日\n"},
    // 18 出生年月计算属相: the lunar year decides (2020's began on 01-25, 1990's on 01-27; 康熙元年
    // 正月初一 was 1662-02-18)
    {18, u"20200101\n20200125\n20190112:231239\n19000101\n99991231",
     u"2020-01-01\t猪\n2020-01-25\t鼠\n2019-01-12\t狗\n1900-01-01\t猪\n9999-12-31\t猪\n"},
    {18, u"19900115\n19900126\n19900127\n16620217\n16620218",
     u"1990-01-15\t蛇\n1990-01-26\t蛇\n1990-01-27\t马\n1662-02-17\t牛\n1662-02-18\t虎\n"},
    // 19 日期计算十二节气
    {19, u"20200801\n20190112:231239\n20200229\n20211231",
     u"2020-08-01\t大暑\n2019-01-12\t小寒\n2020-02-29\t雨水\n2021-12-31\t冬至\n"},
    // 20 日期计算天干地支
    {20, u"20200801\n20200124\n20200125\n20200523\n20190112\n19740722\n21000101",
     u"2020-08-01\t庚子年癸未月丙子日\n2020-01-24\t己亥年丁丑月丙寅日\n2020-01-25\t庚子年戊寅月丁卯日\n"
     u"2020-05-23\t庚子年辛巳月丙寅日\n2019-01-12\t戊戌年乙丑月己酉日\n1974-07-22\t甲寅年辛未月甲子日\n"
     u"2100-01-01\t庚申年丁丑月癸卯日\n"},
    {20, u"20340101:235959\n00010101", u"2034-01-01\t癸丑年甲子月丁巳日\n0001-01-01\t辛酉年己丑月己卯日\n"},
    // 21 时间计算天干地支: only the date is printed, the name depends on the time
    {21, u"20190112:231239\n19740722:000000\n19740722:010000\n19740721:223000\n19740721:230000\n19700101:083000",
     u"2019-01-12\t丙子\n1974-07-22\t甲子\n1974-07-22\t乙丑\n1974-07-21\t癸亥\n1974-07-21\t甲子\n1970-01-01\t壬辰\n"},
    {21, u"20200801:000000\n20200801:010000\n20200801:030000\n20200801:070000\n20200801:130000\n20200801:230000",
     u"2020-08-01\t戊子\n2020-08-01\t己丑\n2020-08-01\t庚寅\n2020-08-01\t壬辰\n2020-08-01\t乙未\n2020-08-01\t庚子\n"},
    {21, u"18991229:230000", u"1899-12-29\t庚子\n"},
    // Batches skip 18991230 (the value 0) and answer the other lines around a bad one.
    {18, u"18991230\n20240501", u"2024-05-01\t龙\n"},
    {19, u"20200203\nabc\n20200218", u"2020-02-03\t立春\nabc\t输入格式有误\n2020-02-18\t雨水\n"},
    {14, u"", u""},
};

TEST(GanzhiRows, AnswerEveryLineOfParameterOne) {
    for (const auto& c : kRows) {
        EXPECT_EQ(Press(c.Index, TText(c.Input)), c.Answer) << c.Index << ' ' << Utf8(c.Input);
    }
}

// The years from `first` to `last` in steps of twelve, one "%d年" line each.
TText YearLines(std::int32_t first, std::int32_t last) {
    TText text;
    for (std::int32_t y = first; y <= last; y += 12) text += IntText(y) + u"年\n";
    return text;
}

// Around every lunar new year of 1901..2099 in the lunar tables (the published calendars), the day
// before has the old year's animal and the day itself the new one's; ICU's cycle year names the
// animal of a day well inside the year (its own new-year days differ from the published ones in
// 1954, 2027 and 2030, new moons within minutes of midnight).
TEST(GanzhiRows, ZodiacChangesAtTheLunarNewYear) {
    TIcuChinese icu;
    TText input, expected;
    const auto animalOfYearAround = [&icu](std::int64_t day) {
        return ZodiacAnimalNames[static_cast<std::size_t>((icu.At(day).CycleYear - 1) % 12)];
    };
    for (std::int32_t year = 1901; year <= 2099; ++year) {
        const std::int64_t newYear = DayNumberOf(LunarToSolar({year, 1, 1, false}));
        const TText before = DateTimeText(u"yyyy-mm-dd", static_cast<TDateTime>(newYear - 1));
        const TText first = DateTimeText(u"yyyy-mm-dd", static_cast<TDateTime>(newYear));
        input += before + u"\n" + first + u"\n";
        expected += before + u"\t" + TText(animalOfYearAround(newYear - 20)) + u"\n";
        expected += first + u"\t" + TText(animalOfYearAround(newYear + 20)) + u"\n";
    }
    EXPECT_EQ(Press(18, input), expected);
}

struct TAnimalYears {
    std::u16string_view Animal;
    std::int32_t First, Last;
};
// With 2020 as the current year: a hundred years either side, both ends included.
const TAnimalYears kAnimalYears[] = {
    {u"鼠", 1924, 2116}, {u"龙", 1928, 2120}, {u"猴", 1920, 2112}, {u"蛇", 1929, 2109}, {u"猪", 1923, 2119},
};
// Texts that are not exactly one of the twelve names give no lines.
const std::u16string_view kNotAnimals[] = {u"龍", u"龙年", u" 龙", u"龙 ", u"", u"dragon", u"鼠鼠"};

TEST(ZodiacYearsRow, ListsTheYearsOfTheAnimalAroundTheCurrentYear) {
    for (const auto& c : kAnimalYears) {
        EXPECT_EQ(Press(32, TText(c.Animal)), YearLines(c.First, c.Last)) << Utf8(c.Animal);
    }
    const TText rats = Press(32, u"鼠");
    EXPECT_EQ(std::count(rats.begin(), rats.end(), u'\n'), 17);
    const TText snakes = Press(32, u"蛇");
    EXPECT_EQ(std::count(snakes.begin(), snakes.end(), u'\n'), 16);
}

TEST(ZodiacYearsRow, ReadsOnlyTheFirstLineExactlyAsTyped) {
    for (const auto text : kNotAnimals) EXPECT_EQ(Press(32, TText(text)), u"") << Utf8(text);
    EXPECT_EQ(Press(32, u"龙\n鼠"), YearLines(1928, 2120));
    EXPECT_EQ(Press(32, u"龙\r\n"), YearLines(1928, 2120));
}

TEST(ZodiacYearsRow, TakesTheCurrentYearFromTheClock) {
    EXPECT_EQ(Press(32, u"龙", MakeDateTime(2024, 12, 31, 23, 59, 59, 0)), YearLines(1928, 2124));
    EXPECT_EQ(Press(32, u"龙", MakeDate(2025, 1, 1)), YearLines(1928, 2124));
    EXPECT_EQ(Press(32, u"鸡", MakeDate(101, 1, 1)), YearLines(1, 201));
}

}  // namespace
}  // namespace datecalc
