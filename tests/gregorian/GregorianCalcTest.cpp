// The Gregorian rows of the function list, pressed through the dispatcher.
#include <gtest/gtest.h>

#include <random>

#include "tests/support/TestPress.h"
#include "core/Failure.h"
#include "tests/gregorian/ChronoOracle.h"

namespace datecalc {
namespace {

const TDateTime kNow = MakeDateTime(2020, 1, 2, 12, 34, 56, 0);

struct TOutcome {
    TText Text;     // the result area after the press
    TText Failure;  // the failure's message; empty when the press ended without one
};

TOutcome Press(std::int32_t index, std::u16string_view p1, std::u16string_view p2, TDateTime now = kNow) {
    TTestPress press(TText(p1), TText(p2), now);
    press.Memo1.SetText(u"old");
    press.Run(index);
    return {press.Text(), press.Failure()};
}

struct TAnswerCase {
    std::int32_t Index;
    std::u16string_view P1, P2;
    std::u16string_view Result;
};

void ExpectAnswers(const TAnswerCase* begin, const TAnswerCase* end) {
    for (const TAnswerCase* c = begin; c != end; ++c) {
        const TOutcome out = Press(c->Index, c->P1, c->P2);
        EXPECT_EQ(out.Failure, u"") << c->Index << " " << Utf16ToUtf8(c->P1) << " / " << Utf16ToUtf8(c->P2);
        EXPECT_EQ(out.Text, c->Result) << c->Index << " " << Utf16ToUtf8(c->P1) << " / " << Utf16ToUtf8(c->P2);
    }
}

// --- intervals and offsets: rows 1-8 set the whole text, 22 and 28 add lines ---------------

const TAnswerCase kIntervalAnswers[] = {
    {1, u"20200101", u"20200102:120000", u"1"},
    {1, u"20200102:120000", u"20200101", u"-1"},
    {2, u"20200101:000000", u"20200101:013000", u"1小时"},
    {2, u"20200101:013000", u"20200101:000000", u"-1小时"},
    {3, u"20200101:000000", u"20200101:000030", u"0分钟"},
    {4, u"20200101:235959", u"20200102", u"1秒"},
    {4, u"19000101", u"20000101", u"3155673600秒"},
    {4, u"18991229:180000", u"18991230:060000", u"43200秒"},
    {5, u"20200301", u"-1", u"2020-02-29"},
    {5, u"20200301:230000", u"1", u"2020-03-02"},  // the time stays in the value, the date is written
    {6, u"20201231:230000", u"2", u"2021-01-01 01:00:00"},
    {6, u"18991229:180000", u"12", u"1899-12-30 06:00:00"},
    {7, u"20200101", u"90", u"2020-01-01 01:30:00"},  // minutes, not hours or seconds
    {8, u"20200101", u"-1", u"2019-12-31 23:59:59"},
    {22, u"20200101", u"20200115", u"2\n"},
    {22, u"20200115", u"20200101", u"2\n"},
    {22, u"20200101", u"20200114", u"1\n"},
    {22, u"20200114", u"20200101", u"1\n"},
    {22, u"20200101", u"20200107", u"0\n"},
    {28, u"19700101\n20200101:080000\n19691231", u"",
     u"1970-01-01\t0\n2020-01-01\t1577865600\n1969-12-31\t-86400\n"},
    {28, u"18991229:180000", u"", u"1899-12-29\t-2209183200\n"},
};

TEST(IntervalRows, AnswerTheExamples) { ExpectAnswers(std::begin(kIntervalAnswers), std::end(kIntervalAnswers)); }

TEST(UnixRow, AgreesWithTheStandardClockForRandomDateTimes) {
    std::mt19937_64 random(1577865600);
    std::uniform_int_distribution<std::int64_t> dayOf(kMinDayNumber, kMaxDayNumber);
    std::uniform_int_distribution<std::int32_t> secondOf(0, 86'399);
    TText lines, expected;
    for (int i = 0; i < 2000; ++i) {
        const TDateParts d = CivilFromDayNumber(dayOf(random));
        const std::int32_t s = secondOf(random);
        const TDateTime v = MakeDateTime(d.Year, d.Month, d.Day, s / 3600, s / 60 % 60, s % 60, 0);
        if (v == 0) continue;
        lines += DateTimeText(u"yyyymmdd:hhnnss\n", v);
        const std::chrono::sys_seconds t = test::ToSysDays(v) + std::chrono::seconds{s};
        expected += DateTimeText(u"yyyy-mm-dd\t", v) + IntText(t.time_since_epoch().count()) + u"\n";
    }
    const TOutcome out = Press(28, lines, u"");
    EXPECT_EQ(out.Failure, u"");
    EXPECT_EQ(out.Text, expected);
}

// --- calendar queries -----------------------------------------------------------------------

const TAnswerCase kCalendarAnswers[] = {
    {9, u"20200101", u"", u"星期三\n"},
    {9, u"20200101\n20200104\n20200105", u"", u"星期三\n星期六\n星期日\n"},
    {15, u"20200101\n20200101:120000\n20201231\n20211231", u"",
     u"2020-01-01\t1天\n2020-01-01\t2天\n2020-12-31\t366天\n2021-12-31\t365天\n"},
    {16, u"20200101\n20210101\n20201231\n20201230:120000", u"",
     u"2020-01-01\t365天\n2021-01-01\t364天\n2020-12-31\t0天\n2020-12-30\t0天\n"},
    {17, u"20200115\n20200131\n20200130:120000\n20191215\n20210228", u"",
     u"2020-01-15\t16天\n2020-01-31\t0天\n2020-01-30\t0天\n2019-12-15\t16天\n2021-02-28\t0天\n"},
    {24, u"20200210", u"6", u"2020-02-01\n2020-02-08\n2020-02-15\n2020-02-22\n2020-02-29\n"},
    {24, u"20210201:120000", u"0", u"2021-02-07\n2021-02-14\n2021-02-21\n2021-02-28\n"},
    {29, u"20200107\n20200108\n20200131", u"", u"2020-01-07\t第1周\n2020-01-08\t第2周\n2020-01-31\t第5周\n"},
    {30, u"2020", u"", u"2020年的母亲节是2020-05-10\n"},
    {30, u"20240512:000000", u"", u"2024年的母亲节是2024-05-12\n"},  // only the first four characters
    {31, u"2020", u"", u"2020年的父亲节是2020-06-21\n"},
    {31, u"2024abc", u"", u"2024年的父亲节是2024-06-16\n"},
    {41, u"20200103", u"1", u"2020-01-06\n"},
    {41, u"20200103", u"5", u"2020-01-10\n"},
    {41, u"20200103", u"0", u"2020-01-03\n"},
    {41, u"20200103", u"-3", u"2020-01-03\n"},
    {41, u"20200104", u"1", u"2020-01-06\n"},
    {41, u"20200103\n20200104", u"1", u"2020-01-06\n"},  // line 0 only
    {41, u"99991230", u"1", u"9999-12-31\n"},
};

TEST(CalendarRows, AnswerTheExamples) { ExpectAnswers(std::begin(kCalendarAnswers), std::end(kCalendarAnswers)); }

TEST(WeekdaysOfYearRow, ListsEveryDateOfTheWeekdayInOrder) {
    struct TCase {
        std::u16string_view Digit;
        std::size_t Lines;
        std::u16string_view First, Last;
    };
    for (const TCase c : {TCase{u"0", 52, u"2020-01-05", u"2020-12-27"}, TCase{u"3", 53, u"2020-01-01", u"2020-12-30"}}) {
        const TOutcome out = Press(23, u"20200615", c.Digit);
        ASSERT_EQ(out.Failure, u"");
        ASSERT_EQ(out.Text.size(), c.Lines * 11);  // "yyyy-mm-dd\n" each
        EXPECT_EQ(out.Text.substr(0, 10), c.First);
        EXPECT_EQ(out.Text.substr(out.Text.size() - 11, 10), c.Last);
    }
}

TEST(DaysLeftInMonthRow, CountsFromTheLineNotFromTheClock) {
    for (const TDateTime now : {MakeDate(2020, 1, 20), MakeDate(2020, 3, 31), MakeDate(1990, 7, 1)}) {
        EXPECT_EQ(Press(17, u"20200215", u"", now).Text, u"2020-02-15\t14天\n");
    }
}

// --- personal dates -------------------------------------------------------------------------

const TAnswerCase kPersonalAnswers[] = {
    {10, u"20200101\n20200615\n20210101\n19900315", u"",
     u"2020-01-01\t0岁\n2020-06-15\t0岁\n2021-01-01\t-1岁\n1990-03-15\t30岁\n"},
    {11, u"20200119\n20200120\n20200229\n20201030\n20201031\n20201123\n20201124\n20201130\n20201217\n20201218",
     u"",
     u"2020-01-19\t射手座\n2020-01-20\t魔羯座\n2020-02-29\t宝瓶座\n2020-10-30\t处女座\n2020-10-31\t天秤座\n"
     u"2020-11-23\t天秤座\n2020-11-24\t天蝎座\n2020-11-30\t蛇夫座\n2020-12-17\t蛇夫座\n2020-12-18\t射手座\n"},
    {25, u"20200213", u"", u"预产期为:2020-11-19\n"},
    {26, u"20200213", u"28", u"下次经期大概为:2020-03-11\n"},
    {26, u"20210213", u"28", u"下次经期大概为:2021-03-12\n"},
    {27, u"20200101", u"",
     u"已经在这个世界生活了1天\n已经在这个世界生活了36.58小时\n已经在这个世界生活了2194.93分钟\n"
     u"已经在这个世界生活了131696.00秒钟\n"},
    {27, u"20210101", u"",
     u"已经在这个世界生活了-364天\n已经在这个世界生活了-8747.42小时\n已经在这个世界生活了-524845.07分钟\n"
     u"已经在这个世界生活了-31490704.00秒钟\n"},
    {42, u"110101199003151234\n110101900315123\n110101050315123", u"",
     u"110101199003151234\t1990-03-15\n110101900315123\t1990-03-15\n110101050315123\t2005-03-15\n"},
    // Lines with no date are passed over silently; the written number is the trimmed one.
    {42, u"  110101199003151234\t\n\n11010119900315123\n110101199013151234\n110101000101011234\n110101050315123", u"",
     u"110101199003151234\t1990-03-15\n110101050315123\t2005-03-15\n"},
    // A 15-character line with no year digits gives no date; later lines are still answered.
    {42, u"110101199003151234\n110101ab0315123\n110101050315123", u"",
     u"110101199003151234\t1990-03-15\n110101050315123\t2005-03-15\n"},
    {42, u"", u"", u""},
};

TEST(PersonalRows, AnswerTheExamples) { ExpectAnswers(std::begin(kPersonalAnswers), std::end(kPersonalAnswers)); }

TEST(AgeRow, CountsFromTheClocksYear) {
    EXPECT_EQ(Press(10, u"19900315", u"", MakeDate(2021, 1, 1)).Text, u"1990-03-15\t31岁\n");
    EXPECT_EQ(Press(10, u"19900315", u"", MakeDate(1980, 6, 1)).Text, u"1990-03-15\t-10岁\n");
}

TEST(TimeLivedRow, MeasuresOnTheTrueTimeline) {
    const TOutcome out = Press(27, u"18991229:180000", u"", MakeDateTime(1899, 12, 30, 6, 0, 0, 0));
    EXPECT_EQ(out.Text,
              u"已经在这个世界生活了0天\n已经在这个世界生活了12.00小时\n已经在这个世界生活了720.00分钟\n"
              u"已经在这个世界生活了43200.00秒钟\n");
}

// --- lines that do not parse ----------------------------------------------------------------

// Single and two-value rows stop with the message as the whole text and read nothing more, so the
// letters in parameter two never reach ParseInt.
const TAnswerCase kStops[] = {
    {1, u"abc", u"20200101", u"输入格式有误"},  {1, u"20200101", u"", u"输入格式有误"},
    {2, u"20200101", u"abc", u"输入格式有误"},  {3, u"", u"", u"输入格式有误"},
    {4, u"abc", u"abc", u"输入格式有误"},       {5, u"abc", u"abc", u"输入格式有误"},
    {5, u"", u"", u"输入格式有误"},             {6, u"2020", u"x", u"输入格式有误"},
    {7, u"20201301", u"x", u"输入格式有误"},    {8, u"20200101:2400", u"x", u"输入格式有误"},
    {22, u"abc", u"20200101", u"输入格式有误"}, {22, u"20200101", u"abc", u"输入格式有误"},
    {23, u"abc", u"x", u"输入格式有误"},        {24, u"abc", u"x", u"输入格式有误"},
    {25, u"abc", u"", u"输入格式有误"},         {26, u"abc", u"x", u"输入格式有误"},
    {27, u"abc", u"", u"输入格式有误"},         {41, u"abc", u"x", u"输入格式有误"},
    {5, u"18991230", u"x", u""},  // 1899-12-30 00:00:00 is no value: nothing more happens
};

TEST(SingleAndPairRows, StopWithTheMessageWhenALineDoesNotParse) { ExpectAnswers(std::begin(kStops), std::end(kStops)); }

// Batch rows answer a line that does not parse with its own text and the message, and go on.
const TAnswerCase kBatchesWithABadLine[] = {
    {9, u"20200101\nabc\n20200102", u"", u"星期三\nabc\t输入格式有误\n星期四\n"},
    {10, u"20200101\nabc\n20200102", u"", u"2020-01-01\t0岁\nabc\t输入格式有误\n2020-01-02\t0岁\n"},
    {11, u"20200101\n\n20200102", u"", u"2020-01-01\t射手座\n\t输入格式有误\n2020-01-02\t射手座\n"},
    {15, u"20200101\nabc\n20200102", u"", u"2020-01-01\t1天\nabc\t输入格式有误\n2020-01-02\t2天\n"},
    {16, u"20200101\nabc\n20200102", u"", u"2020-01-01\t365天\nabc\t输入格式有误\n2020-01-02\t364天\n"},
    {17, u"20200101\nabc\n18991230\n20200102", u"", u"2020-01-01\t30天\nabc\t输入格式有误\n2020-01-02\t29天\n"},
    {28, u"19700101\n1970\n19700102", u"", u"1970-01-01\t0\n1970\t输入格式有误\n1970-01-02\t86400\n"},
    {29, u"20200101\nabc\n20200108", u"", u"2020-01-01\t第1周\nabc\t输入格式有误\n2020-01-08\t第2周\n"},
};

TEST(BatchRows, KeepEarlierAnswersAroundALineThatDoesNotParse) {
    ExpectAnswers(std::begin(kBatchesWithABadLine), std::end(kBatchesWithABadLine));
}

// --- failures -------------------------------------------------------------------------------

struct TFailureCase {
    std::int32_t Index;
    std::u16string_view P1, P2;
    std::u16string_view Message;
};
constexpr std::u16string_view kEncode = kDateEncodeMessage;
const TFailureCase kFailures[] = {
    // Counts that are not whole numbers.
    {5, u"20200301", u"abc", u"''abc'' is not a valid integer value"},
    {5, u"20200301", u"", u"'''' is not a valid integer value"},
    {6, u"20200301", u"1.5", u"''1.5'' is not a valid integer value"},
    {7, u"20200301", u"2147483648", u"''2147483648'' is not a valid integer value"},
    {8, u"20200301", u"1 ", u"''1 '' is not a valid integer value"},
    {23, u"20200101", u"x", u"''x'' is not a valid integer value"},
    {24, u"20200101", u"一", u"''一'' is not a valid integer value"},
    {26, u"20200213", u"二十八", u"''二十八'' is not a valid integer value"},
    {41, u"20200103", u"ten", u"''ten'' is not a valid integer value"},
    {30, u"", u"", u"'''' is not a valid integer value"},
    {31, u"abcd2020", u"", u"''abcd'' is not a valid integer value"},
    // Weekday digits outside 0..6 match no day.
    {23, u"20200101", u"7", kEncode},
    {23, u"20200101", u"-1", kEncode},
    {24, u"20210201", u"7", kEncode},
    {24, u"20200101", u"-1", kEncode},
    // Years outside 1..9999, given or reached.
    {30, u"0000", u"", kEncode},
    {31, u"0000", u"", kEncode},
    {31, u"-001", u"", kEncode},
    {5, u"99991231", u"1", kEncode},
    {5, u"00010101", u"-1", kEncode},
    {6, u"99991231:230000", u"1", kEncode},
    {7, u"00010101", u"-1", kEncode},
    {8, u"99991231:235959", u"1", kEncode},
    {25, u"99990601", u"", kEncode},
    {26, u"00010101", u"-1", kEncode},
    {41, u"99991231", u"1", kEncode},
    {41, u"20200103", u"2147483647", kEncode},
};

TEST(Failures, StopTheRowWithTheirMessageAndAnEmptyResultArea) {
    for (const auto& c : kFailures) {
        const TOutcome out = Press(c.Index, c.P1, c.P2);
        EXPECT_EQ(out.Failure, c.Message) << c.Index << " " << Utf16ToUtf8(c.P1) << " / " << Utf16ToUtf8(c.P2);
        EXPECT_EQ(out.Text, u"") << c.Index << " " << Utf16ToUtf8(c.P1) << " / " << Utf16ToUtf8(c.P2);
    }
}

}  // namespace
}  // namespace datecalc
