#include <gtest/gtest.h>

#include <string_view>

#include "calendar/ganzhi/SolarTerms.h"

namespace datecalc {
namespace {

std::string Utf8(std::u16string_view t) { return Utf16ToUtf8(t); }

struct TTermCase {
    std::int32_t Month, Day;
    std::u16string_view Term;
};
const TTermCase kTerms[] = {
    {8, 1, u"大暑"},   {1, 12, u"小寒"},  {2, 2, u"大寒"},   {2, 3, u"立春"},   {2, 17, u"立春"},
    {2, 18, u"雨水"},  {12, 20, u"大雪"}, {12, 21, u"冬至"}, {1, 4, u"冬至"},   {1, 5, u"小寒"},
    {4, 3, u"春分"},   {4, 4, u"清明"},   {10, 7, u"秋分"},  {10, 8, u"寒露"},  {10, 22, u"寒露"},
    {10, 23, u"霜降"}, {1, 31, u"大寒"},  {3, 31, u"春分"},  {5, 31, u"小满"},  {7, 31, u"大暑"},
    {8, 31, u"处暑"},  {10, 31, u"霜降"}, {12, 31, u"冬至"},
};

TEST(SolarTermName, StartDaysBelongToTheTermTheyBegin) {
    for (const auto& c : kTerms) EXPECT_EQ(SolarTermName(MakeDate(2020, c.Month, c.Day)), c.Term) << c.Month << '/' << c.Day;
    EXPECT_EQ(SolarTermName(MakeDate(2020, 2, 29)), u"雨水");
    EXPECT_EQ(SolarTermName(MakeDateTime(2019, 1, 12, 23, 12, 39, 0)), u"小寒");
}

// The 24 terms in their order through the year, 小寒 first.
constexpr std::u16string_view kTermOrder[24] = {
    u"小寒", u"大寒", u"立春", u"雨水", u"惊蛰", u"春分", u"清明", u"谷雨", u"立夏", u"小满", u"芒种", u"夏至",
    u"小暑", u"大暑", u"立秋", u"处暑", u"白露", u"秋分", u"寒露", u"霜降", u"立冬", u"小雪", u"大雪", u"冬至",
};

// Walking through a leap year day by day, the term changes 24 times, each time to the next term in
// order, and only in the first 23 days of a month; every other year gives the same term on the
// same month and day, whatever the time of day.
TEST(SolarTermName, StepsThroughTheTermsInOrderTheSameEveryYear) {
    std::int32_t index = 23;  // 冬至 on 1 January
    std::int32_t changes = 0;
    for (std::int64_t d = DayNumberFromCivil(2020, 1, 1); d <= DayNumberFromCivil(2020, 12, 31); ++d) {
        const TDateParts p = CivilFromDayNumber(d);
        const std::u16string_view term = SolarTermName(static_cast<double>(d));
        if (term != kTermOrder[index]) {
            index = (index + 1) % 24;
            ++changes;
            ASSERT_EQ(term, kTermOrder[index]) << p.Month << '/' << p.Day;
            ASSERT_LE(p.Day, 23) << p.Month << '/' << p.Day;
        }
        for (const std::int32_t year : {1, 1899, 1900, 2000, 2021, 9999}) {
            if (p.Day > DaysInMonth(year, p.Month)) continue;
            ASSERT_EQ(SolarTermName(MakeDateTime(year, p.Month, p.Day, 23, 59, 59, 0)), term)
                << year << '/' << p.Month << '/' << p.Day << ' ' << Utf8(term);
        }
    }
    EXPECT_EQ(changes, 24);
    EXPECT_EQ(index, 23);
}

}  // namespace
}  // namespace datecalc
