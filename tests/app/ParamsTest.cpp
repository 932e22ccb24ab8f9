#include <gtest/gtest.h>

#include "app/Params.h"
#include "app/Patterns.h"
#include "core/Failure.h"
#include "core/Random.h"

namespace datecalc {
namespace {

struct TGoodLine {
    std::u16string_view Line;
    std::u16string_view Value;  // "yyyy-mm-dd hh:nn:ss"
};
const TGoodLine kGoodLines[] = {
    {u"20190112:231239", u"2019-01-12 23:12:39"},
    {u"20190112", u"2019-01-12 00:00:00"},
    {u"2019-01-12", u"2019-01-12 00:00:00"},
    {u"2019/01/12", u"2019-01-12 00:00:00"},
    {u"2019.01.12", u"2019-01-12 00:00:00"},
    {u"20190112 231239", u"2019-01-12 23:12:39"},
    {u"20190112T231239", u"2019-01-12 23:12:39"},
    {u"2019011223", u"2019-01-12 00:00:00"},  // characters 9 and 10 are ignored
    {u"20190112:231239 and more", u"2019-01-12 23:12:39"},
    {u"2019-01-12:23-12-39", u"2019-01-12 23:12:39"},
    {u"2019+1+5", u"2019-01-05 00:00:00"},     // a leading "+" stands in for a zero
    {u"2019 112", u"2019-01-12 00:00:00"},     // and so does a leading blank
    {u"2019011", u"2019-01-01 00:00:00"},      // a field cut short at the end still counts
    {u"00010101", u"0001-01-01 00:00:00"},
    {u"99991231:235959", u"9999-12-31 23:59:59"},
    {u"20200229", u"2020-02-29 00:00:00"},
};
// Lines that must fail: each gives 0 and the message.
const std::u16string_view kBadLines[] = {
    u"",
    u"20190112:2312",        // the second is empty
    u"20190112:23",
    u"2019-01-12:23:12:39",  // after the removal the minute holds a colon
    u"2019.1.5",             // month 15, empty day
    u"20191301",
    u"20190230",
    u"20190112:240000",
    u" 20190112",            // a leading blank shifts every field
    u"abc",
    u"00000101",
    u"20190112:236000",
    u"２０１９０１１２",       // full-width digits are not digits here
};

TEST(ParseDateTimeLine, ReadsFixedPositionsAfterRemovingSeparators) {
    for (const auto& c : kGoodLines) {
        TDateTime v = -1;
        ASSERT_TRUE(ParseDateTimeLine(c.Line, v)) << Utf16ToUtf8(c.Line);
        EXPECT_EQ(DateTimeText(u"yyyy-mm-dd hh:nn:ss", v), c.Value) << Utf16ToUtf8(c.Line);
    }
}

TEST(ParseDateTimeLine, RefusesMalformedLines) {
    for (const auto line : kBadLines) {
        TDateTime v = 0;
        EXPECT_FALSE(ParseDateTimeLine(line, v)) << Utf16ToUtf8(line);
    }
}

// The direct reading of eight-unit lines gives what the general reading gives: separators
// are removed first, so the line with one more "-" reads the same, the general way.
TEST(ParseDateTimeLine, ReadsEightDigitsDirectlyAsTheGeneralWayDoes) {
    const char16_t units[] = {u'0', u'1', u'2', u'9', u'0', u'3', u'1', u'2', u'/', u':', u'-', u'.', u'+', u' ',
                              u'\0', u'\u0130', u'\u0131', u'\uFF10', u'\u0660', u'a', u'\x7F', u'\xB0'};
    TRandom r(7);
    for (int round = 0; round < 200'000; ++round) {
        TText line(8, u'0');
        for (char16_t& c : line) {
            c = r.RandomBelow(4) != 0 ? static_cast<char16_t>(u'0' + r.RandomBelow(10))
                                      : units[r.RandomBelow(static_cast<std::int32_t>(std::size(units)))];
        }
        if (round % 3 == 0) line.replace(0, 2, u"20");
        TDateTime quick = -1;
        TDateTime general = -1;
        TCivilDay day{};
        TCivilDay generalDay{};
        const bool read = ParseDateTimeLine(line, quick, day);
        ASSERT_EQ(read, ParseDateTimeLine(line + u"-", general, generalDay)) << Utf16ToUtf8(line);
        if (!read) continue;
        ASSERT_EQ(quick, general) << Utf16ToUtf8(line);
        ASSERT_EQ(day.Number, generalDay.Number);
        ASSERT_EQ(day.Number, DayNumberOf(quick));
    }
}

struct TFrameFixture {
    TTextLines P1;
    TTextLines P2;
    TResultArea Memo1;
    TFixedClock Clock{MakeDate(2020, 1, 1)};
    TCalcFrame Frame{P1, P2, Memo1, Clock};
    TFrameFixture(std::u16string p1, std::u16string p2) : P1(std::move(p1)), P2(std::move(p2)) {}
};

TEST(getdt, ReportsAFailureAsTheWholeTextAndGivesZero) {
    TFrameFixture f(u"20190112\nbad", u"");
    f.Memo1.SetText(u"earlier");
    EXPECT_EQ(getdt(f.Frame, 1, 0), MakeDate(2019, 1, 12));
    EXPECT_EQ(f.Memo1.Text(), u"earlier");
    EXPECT_EQ(getdt(f.Frame, 1, 1), 0);
    EXPECT_EQ(f.Memo1.Text(), kBadInputMessage);
    // A later success does not remove the message.
    EXPECT_NE(getdt(f.Frame, 1, 0), 0);
    EXPECT_EQ(f.Memo1.Text(), kBadInputMessage);
}

TEST(getdt, ReadsEmptyTextPastTheEndAndForUnknownLists) {
    TFrameFixture f(u"20190112", u"20190113");
    EXPECT_EQ(getdt(f.Frame, 2, 0), MakeDate(2019, 1, 13));
    for (const auto& [id, line] : {std::pair{1, 1}, std::pair{2, 5}, std::pair{3, 0}, std::pair{0, 0}}) {
        f.Memo1.Clear();
        EXPECT_EQ(getdt(f.Frame, id, line), 0);
        EXPECT_EQ(f.Memo1.Text(), kBadInputMessage);
    }
}

TEST(getdt, TheEpochReadsAsNoValueWithoutAMessage) {
    TFrameFixture f(u"18991230", u"");
    EXPECT_EQ(getdt(f.Frame, 1, 0), 0);
    EXPECT_TRUE(f.Memo1.IsEmpty());
}

TEST(Patterns, IntegerAndYearParametersFailWithTheIntegerMessage) {
    TFrameFixture f(u"20240315:120000\n1999", u"  -12\n7");
    EXPECT_EQ(ReadInteger(f.Frame), -12);
    EXPECT_EQ(ReadYear(f.Frame), 2024);
    TFrameFixture empty(u"", u"");
    try {
        ReadYear(empty.Frame);
        ADD_FAILURE();
    } catch (const TFailure& e) {
        EXPECT_EQ(e.Message(), u"'''' is not a valid integer value");
    }
    TFrameFixture letters(u"ab12", u"ten");
    EXPECT_THROW(ReadYear(letters.Frame), TFailure);
    EXPECT_THROW(ReadInteger(letters.Frame), TFailure);
}

TEST(Patterns, PairReadsBothListsBeforeTesting) {
    TFrameFixture f(u"bad", u"20200101");
    const TDatePair pair = ReadPair(f.Frame);
    EXPECT_EQ(pair.First, 0);
    EXPECT_EQ(pair.Second, MakeDate(2020, 1, 1));
    EXPECT_EQ(f.Memo1.Text(), kBadInputMessage);
}

TEST(PickerLine, JoinsTheDateOfOneAndTheTimeOfTheOther) {
    EXPECT_EQ(PickerLine(MakeDateTime(2020, 5, 23, 9, 0, 0, 0), 0), u"20200523:000000");
    EXPECT_EQ(PickerLine(MakeDate(2020, 5, 23), MakeDateTime(1899, 12, 30, 23, 12, 39, 0)), u"20200523:231239");
}

}  // namespace
}  // namespace datecalc
