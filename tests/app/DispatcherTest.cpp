#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <new>
#include <stdexcept>

#include "app/Dispatcher.h"
#include "app/Patterns.h"
#include "core/Failure.h"
#include "tests/support/TestPress.h"

namespace datecalc {
namespace {

using TPress = TTestPress;

TEST(Press, AnIndexOutsideTheListOnlyEmptiesTheResultArea) {
    for (const std::int32_t index : {-1, kCalculationCount, 1000, -7}) {
        TPress press(u"20200101", u"20200102");
        press.Memo1.SetText(u"old");
        press.Run(index);
        EXPECT_TRUE(press.Memo1.IsEmpty()) << index;
        EXPECT_EQ(press.Outcome.End, TPressEnd::Answered);
    }
}

struct TUptimeCase {
    std::uint64_t Ms;
    std::u16string_view Text;
};
const TUptimeCase kUptimes[] = {
    {0, u"00:00:00"},
    {999, u"00:00:00"},
    {3'599'000, u"00:59:59"},
    {90'061'000, u"25:01:01"},
    {4'294'967'295, u"1193:02:47"},
    {4'294'967'296 + 90'061'000, u"1218:03:48"},  // a 64-bit count does not wrap after 49.7 days
    {std::uint64_t{1} << 62, u"1281023894007:36:27"},
};

TEST(Uptime, WritesWholeHoursMinutesAndSecondsAsTheWholeText) {
    for (const auto& c : kUptimes) {
        TPress press(u"", u"", MakeDate(2020, 1, 1), c.Ms);
        press.Memo1.SetText(u"old");
        press.Run(0);
        EXPECT_EQ(press.Memo1.Text(), c.Text) << c.Ms;
    }
}

TEST(SecondsToClockText, ZeroFillsToTwoDigitsAndKeepsLongerNumbers) {
    EXPECT_EQ(SecondsToClockText(0), u"00:00:00");
    EXPECT_EQ(SecondsToClockText(3599), u"00:59:59");
    EXPECT_EQ(SecondsToClockText(90'061), u"25:01:01");
    EXPECT_EQ(SecondsToClockText(4'294'967), u"1193:02:47");
}

// The batch pattern, with an answer that shows which value it received.
void DayAnswer(TDateTime v, std::u16string& out) { AppendInt(out, DayNumberOf(v)); }

struct TBatchCase {
    std::u16string_view Lines;
    std::u16string_view Result;
};
const TBatchCase kBatches[] = {
    {u"", u""},
    {u"20200101", u"2020-01-01\t43831\n"},
    {u"20200101\n", u"2020-01-01\t43831\n"},  // no extra empty line
    // A line that does not parse keeps the answers around it.
    {u"20200101\nabc\n20200102", u"2020-01-01\t43831\nabc\t输入格式有误\n2020-01-02\t43832\n"},
    {u"20200101\n\n20200102", u"2020-01-01\t43831\n\t输入格式有误\n2020-01-02\t43832\n"},
    {u"18991230\n20200101", u"2020-01-01\t43831\n"},  // 0 adds nothing
    {u" 2020\r\n", u" 2020\t输入格式有误\n"},            // the line as typed
};

// The same answer from the day the parser found, written into the batch's block.
void DayAnswerByDay(const TCivilDay& day, TBatchText& out) { out.append(IntText(day.Number)); }

TEST(RunBatch, AnswersEveryLineAndMarksTheOnesThatDoNotParse) {
    for (const auto& c : kBatches) {
        TPress press{TText(c.Lines), u""};
        RunBatch(press.Frame, TBatchLine::DateAndAnswer, DayAnswer);
        EXPECT_EQ(Utf16ToUtf8(press.Memo1.Text()), Utf16ToUtf8(c.Result)) << Utf16ToUtf8(c.Lines);
        TPress byDay{TText(c.Lines), u""};
        RunBatch(byDay.Frame, TBatchLine::DateAndAnswer, DayAnswerByDay);
        EXPECT_EQ(Utf16ToUtf8(byDay.Memo1.Text()), Utf16ToUtf8(c.Result)) << Utf16ToUtf8(c.Lines);
    }
}

TEST(RunBatch, AnswerOnlyLinesLeaveOutTheDate) {
    TPress press(u"20200101\nx", u"");
    RunBatch(press.Frame, TBatchLine::AnswerOnly, DayAnswer);
    EXPECT_EQ(press.Memo1.Text(), u"43831\nx\t输入格式有误\n");
    TPress byDay(u"20200101\nx", u"");
    RunBatch(byDay.Frame, TBatchLine::AnswerOnly, DayAnswerByDay);
    EXPECT_EQ(byDay.Memo1.Text(), u"43831\nx\t输入格式有误\n");
}

// Answers built a block at a time give the text of answers added line by line: over many blocks,
// with refused lines, times of day, empty answers and a result area that does not end with a break.
TEST(RunBatch, BlocksOfLinesGiveTheTextOfSingleLines) {
    TText lines;
    for (int k = 0; k < 3000; ++k) {
        const TDateTime day = MakeDate(1901, 1, 1) + k * 17;
        lines += DateTimeText(k % 5 == 0 ? u"yyyymmdd:hhnnss" : u"yyyymmdd", day + (k % 5 == 0 ? 0.5 : 0.0));
        lines += k % 97 == 0 ? u"x\n" : u"\n";
    }
    const auto byValue = [](TDateTime v, std::u16string& out) {
        if (DayNumberOf(v) % 7 != 0) AppendInt(out, DayNumberOf(v) * 1'000'000'007);
    };
    const auto byDay = [](const TCivilDay& day, TBatchText& out) {
        if (day.Number % 7 != 0) out.append(IntText(day.Number * 1'000'000'007));
    };
    for (const TBatchLine kind : {TBatchLine::DateAndAnswer, TBatchLine::AnswerOnly}) {
        for (const std::u16string_view before : {u"", u"m"}) {
            TPress expected(lines, u"");
            expected.Memo1.SetText(before);
            RunBatch(expected.Frame, kind, byValue);
            TPress press(lines, u"");
            press.Memo1.SetText(before);
            RunBatch(press.Frame, kind, byDay);
            ASSERT_GT(press.Memo1.Text().size(), 3 * TBatchText().Room());
            EXPECT_EQ(press.Memo1.Text(), expected.Memo1.Text());
        }
    }
}

TEST(RunBatch, AFailureInsideKeepsTheLinesAlreadyAdded) {
    TPress press(u"20200101\n20200102\n20200103", u"");
    EXPECT_THROW(RunBatch(press.Frame, TBatchLine::DateAndAnswer,
                          [](TDateTime v, std::u16string& out) {
                              if (DayPart(v) == 2) throw TFailure(u"boom");
                              out += u"ok";
                          }),
                 TFailure);
    EXPECT_EQ(press.Memo1.Text().substr(0, 14), u"2020-01-01\tok\n");
    TPress byDay(u"20200101\n20200102\n20200103", u"");
    EXPECT_THROW(RunBatch(byDay.Frame, TBatchLine::DateAndAnswer,
                          [](const TCivilDay& day, TBatchText& out) {
                              out.append(u"ok");
                              if (day.Parts.Day == 2) throw TFailure(u"boom");
                          }),
                 TFailure);
    EXPECT_EQ(byDay.Memo1.Text(), u"2020-01-01\tok\n");  // the line cut short is not added
}

// One press through the real rows: what the result area shows and the failure, if any.
struct TPressCase {
    std::string_view Name;
    std::int32_t Index;
    std::u16string_view P1;
    std::u16string_view P2;
    std::u16string_view Result;
    std::u16string_view Failure;  // empty: none
};
const TPressCase kPresses[] = {
    {"single value with an empty list one", 25, u"", u"", u"输入格式有误", u""},
    {"two values, list two does not parse", 1, u"20200101", u"x", u"输入格式有误", u""},
    {"two values, both fail: one message", 2, u"a", u"b", u"输入格式有误", u""},
    {"two values, empty list two", 4, u"20200101", u"", u"输入格式有误", u""},
    {"shift stops on a bad date and leaves list two unread", 5, u"bad", u"not a number", u"输入格式有误", u""},
    {"shift by minutes reads minutes", 7, u"20200101", u"90", u"2020-01-01 01:30:00", u""},
    {"shift by hours reads hours", 6, u"20201231:230000", u"2", u"2021-01-01 01:00:00", u""},
    {"shift with letters in list two", 8, u"20200101", u"ten", u"", u"''ten'' is not a valid integer value"},
    {"weeks between stops on a bad date", 22, u"20200101", u"", u"输入格式有误", u""},
    {"year with an empty list one", 34, u"", u"", u"", u"'''' is not a valid integer value"},
    {"year from a date line", 40, u"20240315:120000", u"", u"2024年的端午节为：2024-06-10\n", u""},
    {"Qingming of year 0000", 36, u"0000", u"", u"", u"Invalid argument to date encode"},
    {"the epoch line is skipped silently", 9, u"18991230\n20200101", u"", u"星期三\n", u""},
    {"working days read line 0 only", 41, u"20200103\n20200104", u"1", u"2020-01-06\n", u""},
    {"batch with a bad line keeps both answers", 15, u"20200101\nabc\n20201231", u"",
     u"2020-01-01\t1天\nabc\t输入格式有误\n2020-12-31\t366天\n", u""},
};

TEST(Press, ReadsParametersAndWritesAsEachPatternSays) {
    for (const auto& c : kPresses) {
        TPress press{TText(c.P1), TText(c.P2)};
        press.Memo1.SetText(u"left from before");
        press.Run(c.Index);
        EXPECT_EQ(Utf16ToUtf8(press.Failure()), Utf16ToUtf8(c.Failure)) << c.Name;
        EXPECT_EQ(press.Outcome.End, c.Failure.empty() ? TPressEnd::Answered : TPressEnd::Failed) << c.Name;
        EXPECT_EQ(Utf16ToUtf8(press.Memo1.Text()), Utf16ToUtf8(c.Result)) << c.Name;
    }
}

// Refused input is what the parser and the batch report, not text found in the answer: an ID
// number line that happens to hold the words is answered, and a bad line anywhere is reported.
struct TRefusalCase {
    std::int32_t Index;
    std::u16string_view P1;
    std::u16string_view P2;
    bool Refused;
};
const TRefusalCase kRefusals[] = {
    {42, u"输入格式有误199001011234", u"", false},
    {12, u"20200523", u"", false},
    {12, u"20200523\nabc", u"", true},
    {1, u"20200101", u"x", true},
    {5, u"bad", u"1", true},
    {34, u"2020", u"", false},
    {-1, u"abc", u"", false},
};

TEST(Press, ReportsRefusedInputFromTheParserAndTheBatch) {
    for (const auto& c : kRefusals) {
        TPress press{TText(c.P1), TText(c.P2)};
        press.Run(c.Index);
        EXPECT_EQ(press.Outcome.RefusedInput, c.Refused) << c.Index << ' ' << Utf16ToUtf8(c.P1);
    }
    // A refusal is forgotten by the next press.
    TPress press(u"abc");
    press.Run(12);
    EXPECT_TRUE(press.Outcome.RefusedInput);
    press.P1 = TTextLines(u"20200101");
    press.Run(12);
    EXPECT_FALSE(press.Outcome.RefusedInput);
}

TEST(Press, EndsEveryFailureWithItsMessageAndKeepsWhatWasWritten) {
    struct TCase {
        std::function<void()> Fail;
        TPressEnd End;
        std::u16string_view Message;
    };
    const TCase cases[] = {
        {[] { throw TFailure(u"boom"); }, TPressEnd::Failed, u"boom"},
        {[] { throw std::bad_alloc(); }, TPressEnd::OutOfMemory, kOutOfMemoryMessage},
        {[] { throw std::logic_error("unexpected row"); }, TPressEnd::Failed, u"unexpected row"},
    };
    for (const auto& c : cases) {
        TPress press(u"");
        press.Memo1.SetText(u"old");
        const TPressOutcome outcome = PressWith(
            [&c](std::int32_t, TCalcFrame& frame) {
                frame.Memo1.AddLine(u"written");
                c.Fail();
            },
            3, press.Frame);
        EXPECT_EQ(outcome.End, c.End);
        EXPECT_EQ(outcome.Message, c.Message);
        EXPECT_EQ(press.Text(), u"written\n");
    }
}

// Every row sets or empties the whole text only before it adds a line, so the command line may stream
// what was added: the streamed text equals the held one, for every row and a spread of inputs.
TEST(Press, EveryRowCanStreamItsResult) {
    const std::u16string_view firsts[] = {u"", u"20200523", u"bad", u"20200101\nabc\n20201231", u"18991230",
                                          u"2024", u"龙", u"110101199003150012\n11010190031500"};
    const std::u16string_view seconds[] = {u"", u"3", u"20200601", u"x", u"-5"};
    for (std::int32_t index = -1; index <= kCalculationCount; ++index) {
        for (const auto p1 : firsts) {
            for (const auto p2 : seconds) {
                TPress held{TText(p1), TText(p2)};
                TPress streamed{TText(p1), TText(p2)};
                TText sent;
                streamed.Memo1.StreamTo([&sent](std::u16string_view part) { sent.append(part); }, 1);
                held.Run(index);
                streamed.Run(index);
                streamed.Memo1.Flush();
                ASSERT_EQ(sent, held.Memo1.Text()) << index << ' ' << Utf16ToUtf8(p1) << ' ' << Utf16ToUtf8(p2);
                ASSERT_EQ(streamed.Failure(), held.Failure()) << index;
                ASSERT_EQ(streamed.Outcome.End, held.Outcome.End) << index;
            }
        }
    }
}

TEST(Press, BirthdaysReadLineZeroOnly) {
    TPress press(u"20000130\n19900815", u"");
    press.Run(33);
    const TText& text = press.Memo1.Text();
    EXPECT_EQ(std::count(text.begin(), text.end(), u'\n'), 101);
    EXPECT_TRUE(text.starts_with(u"0岁的公历生日为:2000-03-05\n")) << Utf16ToUtf8(text.substr(0, 40));
}

}  // namespace
}  // namespace datecalc
