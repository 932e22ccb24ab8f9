// Rows 12, 13 and 33 to 40 as one press of the compute button runs them, and through datecalc-cli.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/LineList.h"
#include "app/ResultArea.h"
#include "calendar/lunar/LunarToSolar.h"
#include "cli/CommandLine.h"
#include "core/Clock.h"
#include "tests/support/CliRun.h"
#include "tests/support/TestPress.h"
#include "core/Failure.h"

namespace datecalc {
namespace {

std::string Utf8(std::u16string_view t) { return Utf16ToUtf8(t); }

struct TPress : TTestPress {
    explicit TPress(std::u16string p1) : TTestPress(std::move(p1), u"", MakeDate(2020, 6, 1)) {}
};

// The whole result area after one press of row `index` with parameter one `p1`.
std::string Press(std::int32_t index, std::u16string p1) {
    TPress press(std::move(p1));
    return Utf8(press.Run(index));
}

struct TRowCase {
    std::int32_t Index;
    std::u16string_view Input;
    std::string_view Answer;  // the whole result area
};

const TRowCase kRows[] = {
    // 12 公历日期转成农历
    {12, u"20200523", "2020-05-23\t二零二零年闰四初一\n"},
    {12, u"20000101\n20340101", "2000-01-01\t一九九九年冬月廿五\n2034-01-01\t二零三三年闰冬十一\n"},
    {12, u"2020-05-23:120000", "2020-05-23\t二零二零年闰四初一\n"},
    {12, u"20130608\n19890801", "2013-06-08\t二零一三年五月初一\n1989-08-01\t一九八九年六月三十\n"},
    {12, u"19001231\n20510101", "1900-12-31\t一九零零年\n2051-01-01\t二零五一年\n"},
    {12, u"20000101\nabc\n20200523", "2000-01-01\t一九九九年冬月廿五\nabc\t输入格式有误\n2020-05-23\t二零二零年闰四初一\n"},
    {12, u"18991230", ""},  // the value 0 adds nothing
    {12, u"", ""},
    // 13 农历日期转成公历
    {13, u"20200401", "2020-04-01\t2020-04-23\n"},  // the regular month 4, not the leap one
    {13, u"20240130", "2024-01-30\t0001-01-01\n"},  // month 1 of 2024 has 29 days
    {13, u"20230230", "20230230\t输入格式有误\n"},    // no Gregorian date, so no lunar one either
    {13, u"20130501\n19890701", "2013-05-01\t2013-06-08\n1989-07-01\t1989-08-02\n"},
    {13, u"21000101\n19000101", "2100-01-01\t0001-01-01\n1900-01-01\t0001-01-01\n"},
    {13, u"", ""},
    // 34 to 40, the festivals
    {34, u"2024", "2024年的大年初一为：2024-02-10\n"},
    {35, u"2024", "2024年的正月十五为：2024-02-24\n"},
    {36, u"2024", "2024年的清明节为：2024-04-04\n"},
    {37, u"2024", "2024年的七夕为：2024-08-10\n"},
    {38, u"2024", "2024年的中秋节为：2024-09-17\n"},
    {39, u"2024", "2024年的重阳节为：2024-10-11\n"},
    {40, u"2024", "2024年的端午节为：2024-06-10\n"},
    {34, u"2025", "2025年的大年初一为：2025-01-29\n"},
    {35, u"2025", "2025年的正月十五为：2025-02-12\n"},
    {36, u"2025", "2025年的清明节为：2025-04-04\n"},
    {36, u"2026", "2026年的清明节为：2026-04-05\n"},
    {37, u"2025", "2025年的七夕为：2025-08-29\n"},
    {38, u"2025", "2025年的中秋节为：2025-10-06\n"},
    {39, u"2025", "2025年的重阳节为：2025-10-29\n"},
    {40, u"2025", "2025年的端午节为：2025-05-31\n"},
    {34, u"20240315:120000", "2024年的大年初一为：2024-02-10\n"},  // a picked date line: its year
    {38, u"2024\n1999", "2024年的中秋节为：2024-09-17\n"},            // line 0 only
    {34, u"2100", "2100年的大年初一为：0001-01-01\n"},
    {34, u"1901", "1901年的大年初一为：1901-02-19\n"},
    {36, u"2100", "2100年的清明节为：2100-04-05\n"},  // 2024-04-04 15:02 + 76 tropical years less 76 × 365 + 18 days: 04-05 00:47
    {34, u"-5", "-5年的大年初一为：0001-01-01\n"},
};

TEST(LunarRows, AnswerEachInputLine) {
    for (const auto& c : kRows) {
        EXPECT_EQ(Press(c.Index, TText(c.Input)), c.Answer) << c.Index << " " << Utf8(c.Input);
    }
}

// Line a is the Gregorian day of the lunar birthday in lunar year birth year + a.
TEST(LunarRows, Row33ListsTheLunarBirthdayForEachAgeFrom0To100) {
    const std::string text = Press(33, u"19900815");
    std::vector<std::string> lines;
    for (std::size_t from = 0, to; (to = text.find('\n', from)) != std::string::npos; from = to + 1) {
        lines.push_back(text.substr(from, to - from));
    }
    ASSERT_EQ(lines.size(), 101u);
    EXPECT_EQ(lines[0], "0岁的公历生日为:1990-10-03");
    EXPECT_EQ(lines[1], "1岁的公历生日为:1991-09-22");
    EXPECT_EQ(lines[100], "100岁的公历生日为:2090-09-08");
    for (std::int32_t age = 0; age <= 100; ++age) {
        const TDateTime day = LunarToSolar({1990 + age, 8, 15, false});
        EXPECT_EQ(lines[static_cast<std::size_t>(age)],
                  std::to_string(age) + "岁的公历生日为:" + Utf8(DateTimeText(u"yyyy-mm-dd", day)));
    }
}

TEST(LunarRows, Row33ShowsYearOneWhereTheBirthdayDoesNotExist) {
    const std::string text = Press(33, u"20000130");
    EXPECT_NE(text.find("4岁的公历生日为:0001-01-01\n"), std::string::npos);  // month 1 of 2004: 29 days
    EXPECT_NE(text.find("5岁的公历生日为:0001-01-01\n"), std::string::npos);
    EXPECT_NE(text.find("100岁的公历生日为:0001-01-01\n"), std::string::npos);  // lunar 2100
    EXPECT_NE(text.find("0岁的公历生日为:2000-03-05\n"), std::string::npos);
}

TEST(LunarRows, Row33StopsAtALineThatGivesNoDate) {
    EXPECT_EQ(Press(33, u"abc"), "输入格式有误");
    EXPECT_EQ(Press(33, u""), "输入格式有误");
    EXPECT_EQ(Press(33, u"18991230"), "");
}

struct TFailureCase {
    std::int32_t Index;
    std::u16string_view Input;
    std::u16string_view Message;
};

// Inputs that end the press with an error box and leave the result area empty.
const TFailureCase kFailures[] = {
    {34, u"", u"'''' is not a valid integer value"},
    {35, u"abcd", u"''abcd'' is not a valid integer value"},
    {37, u"20 4", u"''20 4'' is not a valid integer value"},
    {40, u"", u"'''' is not a valid integer value"},
    {36, u"", u"'''' is not a valid integer value"},
    {36, u"0000", kDateEncodeMessage},
    {36, u"-5", kDateEncodeMessage},
};

TEST(LunarRows, FailWithTheMessageAndAnEmptyResultArea) {
    for (const auto& c : kFailures) {
        TPress press{TText(c.Input)};
        press.Run(c.Index);
        EXPECT_EQ(press.Outcome.End, TPressEnd::Failed) << c.Index << " " << Utf8(c.Input);
        EXPECT_EQ(Utf8(press.Failure()), Utf8(c.Message)) << c.Index << " " << Utf8(c.Input);
        EXPECT_TRUE(press.Memo1.IsEmpty()) << c.Index << " " << Utf8(c.Input);
    }
}

TEST(LunarRows, AnswerThroughTheCommandLine) {
    struct TCase {
        std::vector<std::string_view> Args;
        int Status;
        std::string_view Out;
    };
    const TCase cases[] = {
        {{"12", "20200523"}, kExitOk, "2020-05-23\t二零二零年闰四初一\n"},
        {{"农历日期转成公历", "20200401"}, kExitOk, "2020-04-01\t2020-04-23\n"},
        {{"38", "2024"}, kExitOk, "2024年的中秋节为：2024-09-17\n"},
        {{"13", "20230230"}, kExitFailed, "20230230\t输入格式有误\n"},
        {{"36", "0000"}, kExitFailed, ""},
    };
    for (const auto& c : cases) {
        const TCliRun r = RunCli(c.Args);
        EXPECT_EQ(r.Status, c.Status) << c.Args[0];
        EXPECT_EQ(r.Out, c.Out) << c.Args[0];
    }
}

}  // namespace
}  // namespace datecalc
