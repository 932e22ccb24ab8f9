// The era data file's reader: strict, each error naming the file and line; the shipped file's
// coverage; Julian and Gregorian dates.
#include <gtest/gtest.h>

#include <string>

#include "calendar/era/EraTable.h"
#include "core/DateTime.h"
#include "core/Failure.h"
#include "tests/era/ShippedEras.h"

namespace datecalc {
namespace {

TText FailureOf(const std::string& text) {
    try {
        (void)ParseEraFile(text, "eras.txt");
    } catch (const TFailure& f) {
        return f.Message();
    }
    return u"(accepted)";
}

const std::string kGood =
    "# comment\n"
    "朝代 魏 曹魏\n"
    "皇帝 明帝\n"
    "年号 1807544 1807631 景初\n"
    "1 1807544 4 5+ 6\n";

TEST(EraFile, ReadsAMinimalFile) {
    const TEraTable t = ParseEraFile(kGood, "eras.txt");
    ASSERT_EQ(t.Eras.size(), 1u);
    ASSERT_EQ(t.Months.size(), 3u);
    EXPECT_EQ(t.Months[1].Length, 30);
    EXPECT_EQ(t.Months[2].First, 1807544 + 29 + 30 - kJdnOfDayZero);
}

TEST(EraFile, RefusesMalformedLinesNamingFileAndLine) {
    struct Case { std::string Text; std::u16string Message; };
    const Case cases[] = {
        {"皇帝 明帝\n", u"eras.txt:1: 皇帝行之前缺少朝代行"},
        {"朝代 魏 曹魏\n年号 1807544 1807600 景初\n", u"eras.txt:2: 年号行之前缺少皇帝行"},
        {"朝代 魏 曹魏\n皇帝 明帝\n1 1807544 4\n", u"eras.txt:3: 月份行之前缺少年号行"},
        {"朝代 魏 曹魏\n皇帝 明帝\n年号 1807544 1807600 景初\n1 1807544 4 13\n", u"eras.txt:4: 月份有误：“13”"},
        {"朝代 魏 曹魏\n皇帝 明帝\n年号 1807544 1807600 景初\n1 1807544 4/31\n", u"eras.txt:4: 月份有误：“4/31”"},
        {"朝代 魏 曹魏\n皇帝 明帝\n年号 1807600 1807544 景初\n", u"eras.txt:3: 年号的起止日应为两个儒略日数，起始日不晚于终止日"},
        {"朝代 魏 曹魏\n皇帝 明帝\n年号 1807544 1807700 景初\n1 1807544 4\n", u"eras.txt:3: 年号的起止日超出其月份"},
        {"朝代 魏 曹魏\n皇帝 明帝\n年号 1807544 1807560 景初\n朝代 蜀 蜀汉\n", u"eras.txt:3: 年号之下没有月份行"},
        {"朝代 魏 曹魏\n皇帝 明帝\n年号 1807544 1807560 景初\n1 1807544 4  5\n", u"eras.txt:4: 字段之间应恰好隔一个空格"},
        {"朝代 魏 曹魏\n皇帝 明帝\n年号 1807544 1807600 景初\n1 1807544 4 5\n1 1807550 6\n",
         u"eras.txt:5: 月份与上一行的月份重叠或次序颠倒"},
        {"朝代 魏 曹魏\nhello\n", u"eras.txt:2: 无法识别的行：“hello”"},
        {"朝代 魏 \xff\n", u"eras.txt:1: 不是有效的UTF-8文本"},
        {"# nothing\n", u"eras.txt:1: 文件中没有年号"},
        {"", u"eras.txt:1: 文件中没有年号"},
    };
    for (const Case& c : cases) EXPECT_EQ(FailureOf(c.Text), c.Message) << c.Text;
}

TEST(EraFile, ShippedFileCoversQinToQing) {
    const TEraTable& t = ShippedEras();
    EXPECT_GT(t.Eras.size(), 900u);
    EXPECT_GT(t.Months.size(), 50000u);
    EXPECT_EQ(t.Dynasties.front().Short, u"秦");
    // the last day of 清: 宣统帝 abdicated on 1912-02-12
    EXPECT_EQ(WesternDateText(t.LastDay()), u"1912-02-12");
}

TEST(WesternDates, JulianBeforeTheReformAndNoYearZero) {
    // 1582-10-04 (Julian) was followed by 1582-10-15 (Gregorian).
    EXPECT_EQ(WesternDateText(kGregorianReformDay), u"1582-10-15");
    EXPECT_EQ(WesternDateText(kGregorianReformDay - 1), u"1582-10-04（儒略历）");
    // JDN 1721424 is 0001-01-01 Julian; the day before is 31 December 1 BCE.
    EXPECT_EQ(WesternDateText(1721424 - kJdnOfDayZero), u"0001-01-01（儒略历）");
    EXPECT_EQ(WesternDateText(1721423 - kJdnOfDayZero), u"公元前1-12-31（儒略历）");
    // Julian Day 0 began on 1 January 4713 BCE (Julian); JDN 2299160 is 1582-10-04.
    EXPECT_EQ(WesternDateText(-kJdnOfDayZero), u"公元前4713-01-01（儒略历）");
    EXPECT_EQ(DayFromJulian(1582, 10, 4), 2299160 - kJdnOfDayZero);
    EXPECT_EQ(DayFromJulian(-4712, 1, 1), -kJdnOfDayZero);
    EXPECT_TRUE(IsJulianDateValid(1500, 2, 29));
    EXPECT_FALSE(IsJulianDateValid(1501, 2, 29));
}

TEST(WesternDates, DayStemBranch) {
    EXPECT_EQ(DayStemBranch(DayNumberFromCivil(2000, 1, 1)), 54);  // 戊午
}

}  // namespace
}  // namespace datecalc
