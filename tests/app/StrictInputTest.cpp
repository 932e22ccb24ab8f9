// The strict readers of rows 43 and after: the forms a year, a date and an integer are read in, the
// near-misses they refuse, and the per-line answering that lets a batch go on past a bad line.
#include <gtest/gtest.h>

#include "app/StrictInput.h"
#include "core/Failure.h"
#include "core/Utf.h"
#include "tests/support/TestPress.h"

namespace datecalc {
namespace {

TEST(StrictInput, YearsAreOneToFourDigits) {
    const struct {
        std::u16string_view Text;
        std::optional<std::int32_t> Year;
    } cases[] = {
        {u"2026", 2026},      {u" 2026\t", 2026},  {u"\u30002026\u3000", 2026}, {u"1", 1},
        {u"0001", 1},         {u"9999", 9999},     {u"0", 0},                   {u"20261", std::nullopt},
        {u"2026abc", std::nullopt}, {u"2026.5", std::nullopt}, {u"+2026", std::nullopt},
        {u"0x7EA", std::nullopt},   {u"99999999999999999999", std::nullopt}, {u"", std::nullopt},
        {u"20 26", std::nullopt},   {u"-1", std::nullopt},
        // 年 after the digits, and full-width digits (as input methods give them), read the same
        {u"2026年", 2026},    {u" 2026年 ", 2026}, {u"２０２６", 2026},        {u"２０２６年", 2026},
        {u"2026年年", std::nullopt}, {u"年", std::nullopt},  {u"2026 年", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadYearText(c.Text), c.Year) << Utf16ToUtf8(c.Text);
}

TEST(StrictInput, DatesAreEightDigitsOrSeparatedFields) {
    const struct {
        std::u16string_view Text;
        bool TimeAllowed;
        TDateRead Result;
        std::string_view Iso;  // the date and time read, when Ok
    } cases[] = {
        {u"20261001", false, TDateRead::Ok, "2026-10-01 00:00:00"},
        {u" 2026-10-01 ", false, TDateRead::Ok, "2026-10-01 00:00:00"},
        {u"2026/1/5", false, TDateRead::Ok, "2026-01-05 00:00:00"},
        {u"2026.10.01", false, TDateRead::Ok, "2026-10-01 00:00:00"},
        {u"20240204:162700", true, TDateRead::Ok, "2024-02-04 16:27:00"},
        {u"2024-02-04 16:27:00", true, TDateRead::Ok, "2024-02-04 16:27:00"},
        {u"00010101", false, TDateRead::Ok, "0001-01-01 00:00:00"},
        {u"99991231:235959", true, TDateRead::Ok, "9999-12-31 23:59:59"},
        {u"20240229", false, TDateRead::Ok, "2024-02-29 00:00:00"},
        {u"20240204:162700", false, TDateRead::BadForm, ""},  // no time where none is read
        {u"202610011", false, TDateRead::BadForm, ""},        // nine digits
        {u"2026100199", true, TDateRead::BadForm, ""},
        {u"2026093", false, TDateRead::BadForm, ""},          // seven digits
        {u"2024020416", true, TDateRead::BadForm, ""},        // the colon forgotten
        {u"20240204:9", true, TDateRead::BadForm, ""},        // a time is complete or absent
        {u"20240204:1234567", true, TDateRead::BadForm, ""},
        {u"20240204:246000", true, TDateRead::BadForm, ""},
        {u"2026-10/01", false, TDateRead::BadForm, ""},       // one separator, used twice
        {u"2026-100-1", false, TDateRead::BadForm, ""},
        {u"226-10-01", false, TDateRead::BadForm, ""},
        {u"20230229", false, TDateRead::BadForm, ""},         // no such day
        {u"20261301", false, TDateRead::BadForm, ""},
        {u"２０２６１００１", false, TDateRead::Ok, "2026-10-01 00:00:00"},
        {u"２０２６－１０－０１", false, TDateRead::Ok, "2026-10-01 00:00:00"},
        {u"２０２４０２０４：１６２７００", true, TDateRead::Ok, "2024-02-04 16:27:00"},
        {u"2026-10-01x", false, TDateRead::BadForm, ""},
        {u"00000101", false, TDateRead::OutOfRange, ""},
        {u"0000-02-29", false, TDateRead::OutOfRange, ""},     // the year 0 was a leap year
        {u"00000230", false, TDateRead::BadForm, ""},
    };
    for (const auto& c : cases) {
        const TDateReading r = ReadDateText(c.Text, c.TimeAllowed);
        EXPECT_EQ(r.Result, c.Result) << Utf16ToUtf8(c.Text);
        if (c.Result == TDateRead::Ok) {
            EXPECT_EQ(Utf16ToUtf8(DateTimeText(u"yyyy-mm-dd hh:nn:ss", r.Value)), c.Iso) << Utf16ToUtf8(c.Text);
            EXPECT_EQ(r.Day.Number, DayNumberOf(r.Value)) << Utf16ToUtf8(c.Text);
        }
    }
}

TEST(StrictInput, IntegersAreDecimalWithinThe32BitRange) {
    const struct {
        std::u16string_view Text;
        std::optional<std::int32_t> Value;
    } cases[] = {
        {u"10", 10},          {u" -12 ", -12},     {u"+7", 7},           {u"2147483647", 2147483647},
        {u"-2147483648", -2147483647 - 1},         {u"2147483648", std::nullopt},
        {u"2,02", std::nullopt}, {u"1e3", std::nullopt}, {u"$1F", std::nullopt}, {u"", std::nullopt},
        {u"-", std::nullopt},    {u"1.5", std::nullopt}, {u"00000000001", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadIntegerText(c.Text), c.Value) << Utf16ToUtf8(c.Text);
}

// A row that reads years line by line, writing "<year>: <answer>"; the years 9000 and on fail as a
// calculation would, with the date-building failure.
void YearsRow(TCalcFrame& frame) {
    ForEachYearLine(frame, [&frame](std::int32_t year) {
        if (year >= 9000) ThrowDateEncodeError();
        if (year == 8000) throw TLineRefusal(u"八千年无解");
        TText line;
        AppendInt(line, year);
        frame.Memo1.AddLine(line + u"年的答案");
    });
}

TEST(StrictInput, EveryLineIsAnsweredAndABadLineDoesNotEndTheBatch) {
    TTestPress one{u" 2026 "};
    EXPECT_EQ(one.RunWith(YearsRow), u"2026年的答案\n");
    EXPECT_FALSE(one.Outcome.RefusedInput);

    TTestPress several{u"2026\n\n2026x\n0\n9500\n8000\n  \n2027"};
    EXPECT_EQ(several.RunWith(YearsRow),
              u"2026年\n2026年的答案\n2026x\t输入格式有误：年份写作2026或2026年（公元1年至9999年）\n"
              u"0\t日期超出范围：公元1年至9999年\n9500年\n"
              u"9500\t日期超出范围：公元1年至9999年\n8000年\n8000\t八千年无解\n2027年\n2027年的答案\n");
    EXPECT_TRUE(several.Outcome.RefusedInput);
    EXPECT_EQ(several.Outcome.End, TPressEnd::Answered);
}

TEST(StrictInput, LunarDatesInTheFormsOfTheRows) {
    const struct {
        std::u16string_view Text;
        std::optional<TLunarDate> Date;
    } cases[] = {
        {u"20200401", TLunarDate{2020, 4, 1, false}},   {u"2020闰0401", TLunarDate{2020, 4, 1, true}},
        {u" 2020-4-1 ", TLunarDate{2020, 4, 1, false}}, {u"2023-闰2-1", TLunarDate{2023, 2, 1, true}},
        {u"2020/04/30", TLunarDate{2020, 4, 30, false}}, {u"２０２０闰０４０１", TLunarDate{2020, 4, 1, true}},
        {u"00010101", TLunarDate{1, 1, 1, false}},
        {u"20201301", std::nullopt}, {u"20200431", std::nullopt}, {u"20200400", std::nullopt},
        {u"2020闰401", std::nullopt}, {u"闰20200401", std::nullopt}, {u"2020-04/01", std::nullopt},
        {u"2020-4-1-", std::nullopt}, {u"202004011", std::nullopt}, {u"", std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<TLunarDate> read = ReadLunarDateText(c.Text);
        ASSERT_EQ(read.has_value(), c.Date.has_value()) << Utf16ToUtf8(c.Text);
        if (!read) continue;
        EXPECT_EQ(read->Year, c.Date->Year) << Utf16ToUtf8(c.Text);
        EXPECT_EQ(read->Month, c.Date->Month) << Utf16ToUtf8(c.Text);
        EXPECT_EQ(read->Day, c.Date->Day) << Utf16ToUtf8(c.Text);
        EXPECT_EQ(read->IsLeap, c.Date->IsLeap) << Utf16ToUtf8(c.Text);
    }
}

TEST(StrictInput, ParameterTwoMustBeAnInteger) {
    TTestPress bad{u"", u"2,02"};
    bad.RunWith([](TCalcFrame& frame) { ReadParam2Integer(frame); });
    EXPECT_EQ(bad.Failure(), u"参数二应为整数：2,02");
}

}  // namespace
}  // namespace datecalc
