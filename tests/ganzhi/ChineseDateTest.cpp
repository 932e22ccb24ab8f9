#include <gtest/gtest.h>

#include <string_view>

#include "calendar/ganzhi/ChineseDate.h"
#include "core/Failure.h"

namespace datecalc {
namespace {

std::string Utf8(std::u16string_view t) { return Utf16ToUtf8(t); }

struct TCharacterCase {
    std::int32_t Year, Month, Day, Hour, Minute, Second;
    std::u16string_view Text;
};
const TCharacterCase kDates[] = {
    {2020, 8, 1, 0, 0, 0, u"二0二0年八月一日"},          {2019, 12, 31, 0, 0, 0, u"二0一九年十二月三一日"},
    {2021, 11, 21, 0, 0, 0, u"二0二一年十一月二一日"},   {2020, 2, 29, 0, 0, 0, u"二0二0年二月二九日"},
    {2000, 10, 10, 0, 0, 0, u"二000年十月十日"},         {1999, 9, 30, 23, 59, 59, u"一九九九年九月三十日"},
    {618, 1, 1, 0, 0, 0, u"0六一八年一月一日"},          {1, 1, 1, 0, 0, 0, u"000一年一月一日"},
    {9999, 12, 20, 0, 0, 0, u"九九九九年十二月二十日"},  {1899, 12, 29, 6, 0, 0, u"一八九九年十二月二九日"},
};

TEST(DateToChineseText, WritesEveryDigitWithoutPlaceValues) {
    for (const auto& c : kDates) {
        EXPECT_EQ(DateToChineseText(MakeDateTime(c.Year, c.Month, c.Day, c.Hour, c.Minute, c.Second, 0)), c.Text)
            << c.Year << '-' << c.Month << '-' << c.Day;
    }
}

// Values outside the years 1..9999, which have no four-digit year.
const TDateTime kNotWritable[] = {static_cast<double>(kMinDayNumber - 1), static_cast<double>(kMaxDayNumber + 1)};

TEST(DateToChineseText, RefusesYearsOutside1To9999) {
    for (const TDateTime value : kNotWritable) {
        try {
            DateToChineseText(value);
            ADD_FAILURE() << value;
        } catch (const TFailure& f) {
            EXPECT_EQ(f.Message(), kDateEncodeMessage);
        }
    }
}

// Reads the text back with the number words the other way round: a digit, 十 for ten, 十 before a
// digit for 11..19, a digit before 十 for the tens, two digits for the rest.
std::int32_t DigitOf(char16_t c) {
    constexpr std::u16string_view kDigits = u"0一二三四五六七八九";
    const std::size_t i = kDigits.find(c);
    if (i == std::u16string_view::npos) throw std::invalid_argument("not a digit");
    return static_cast<std::int32_t>(i);
}
std::int32_t NumberOf(std::u16string_view t) {
    if (t == u"十") return 10;
    if (t.size() == 1) return DigitOf(t[0]);
    if (t.size() == 2 && t[0] == u'十') return 10 + DigitOf(t[1]);
    if (t.size() == 2 && t[1] == u'十') return 10 * DigitOf(t[0]);
    if (t.size() == 2) return 10 * DigitOf(t[0]) + DigitOf(t[1]);
    throw std::invalid_argument("not a number");
}

void ExpectReadsBack(std::int64_t dayNumber) {
    const TDateParts p = CivilFromDayNumber(dayNumber);
    const TText text = DateToChineseText(static_cast<double>(dayNumber));
    const std::size_t year = text.find(u'年'), month = text.find(u'月');
    ASSERT_EQ(year, 4u) << Utf8(text);
    ASSERT_NE(month, TText::npos) << Utf8(text);
    ASSERT_EQ(text.back(), u'日') << Utf8(text);
    std::int32_t y = 0;
    for (std::size_t i = 0; i < 4; ++i) y = 10 * y + DigitOf(text[i]);
    EXPECT_EQ(y, p.Year) << Utf8(text);
    EXPECT_EQ(NumberOf(std::u16string_view(text).substr(5, month - 5)), p.Month) << Utf8(text);
    EXPECT_EQ(NumberOf(std::u16string_view(text).substr(month + 1, text.size() - month - 2)), p.Day) << Utf8(text);
}

// Every month and day text (each day of a leap year) and every year text (1 January of 1..9999).
TEST(DateToChineseText, ReadsBackToTheSameDate) {
    for (std::int64_t d = DayNumberFromCivil(2020, 1, 1); d <= DayNumberFromCivil(2020, 12, 31); ++d) {
        ExpectReadsBack(d);
    }
    for (std::int32_t year = kMinYear; year <= kMaxYear; ++year) ExpectReadsBack(DayNumberFromCivil(year, 1, 1));
}

}  // namespace
}  // namespace datecalc
