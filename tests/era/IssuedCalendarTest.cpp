// The line of months actually issued: whole and contiguous, the orthodox regime where several ran
// side by side, month starts from published conversions, and the months where it differs from
// today's computation.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "calendar/almanac/ChineseCalendar.h"
#include "calendar/era/IssuedCalendar.h"
#include "core/DateTime.h"
#include "tests/era/ShippedEras.h"

namespace datecalc {
namespace {

const TIssuedCalendar& Issued() {
    static const TIssuedCalendar calendar = BuildIssuedCalendar(ShippedEras());
    return calendar;
}

std::u16string DynastyOf(const TIssuedMonth& m) {
    return m.Dynasty < 0 ? u"（推算）" : ShippedEras().Dynasties[static_cast<std::size_t>(m.Dynasty)].Names[0];
}

std::int64_t Day(std::int32_t y, std::int32_t m, std::int32_t d) { return DayNumberFromCivil(y, m, d); }

TEST(IssuedCalendar, IsContiguousWithUsualLengthsAndWholeYearsToTheEndOfQing) {
    const TIssuedCalendar& c = Issued();
    ASSERT_FALSE(c.Months.empty());
    std::int32_t computed = 0;
    for (std::size_t i = 0; i < c.Months.size(); ++i) {
        const TIssuedMonth& m = c.Months[i];
        EXPECT_TRUE(m.Length == 29 || m.Length == 30) << Utf16ToUtf8(WesternDateText(m.First));
        if (i + 1 < c.Months.size()) {
            ASSERT_EQ(m.First + m.Length, c.Months[i + 1].First) << i;
        }
        computed += m.Dynasty < 0;
    }
    // Only the months no regime's data holds are computed: 元 1328 正月 (至顺 counted on under 宁宗
    // and 顺帝 fills 1332 九月 and 1332-12 .. 1333-07).
    EXPECT_EQ(computed, 1);
    // The computed calendar goes on from the day after 宣统三年十二月: 1912 正月初一.
    EXPECT_EQ(c.EndDay(), Day(1912, 2, 18));
    EXPECT_EQ(c.EndDay(), almanac::LunarYearOf(1912).Months[0].FirstDay);
    EXPECT_EQ(c.LastYear(), 1911);
    for (std::int32_t year = 1; year <= c.LastYear(); ++year) {
        const auto months = c.YearMonths(year);
        ASSERT_FALSE(months.empty()) << year;
        // 761 ends with 建亥月, ten months in (the next year began with 建子月); 700 runs 15 months
        // (武周's 建子 正月 to 十月, then 冬月 and 腊月 on the restored calendar)
        EXPECT_TRUE(months.size() >= 10 && months.size() <= 15) << year << ": " << months.size();
        // a lunar year N begins (正月初一) between mid-January and the end of February of the year N,
        // as every conversion table has it; where the year began a month earlier (建丑: 新 9-23,
        // 魏 景初 238-239) in December of N - 1 or in January, two months earlier (建子: 武周
        // 690-700, 唐肃宗's nameless year 762) in November or December of N - 1
        const std::int64_t offset = months.front().First - Day(year, 1, 1);
        const bool jianzi = (year >= 690 && year <= 700) || year == 762;
        const bool jianchou = (year >= 9 && year <= 23) || year == 238 || year == 239;
        const auto [earliest, latest] = jianzi ? std::pair{-61, -1} : jianchou ? std::pair{-31, 30} : std::pair{14, 59};
        EXPECT_GE(offset, earliest) << year;
        EXPECT_LE(offset, latest) << year;
    }
}

// The regime whose months the line takes, where several ran side by side.
TEST(IssuedCalendar, FollowsTheOrthodoxLine) {
    // every step names a dynasty of the data, in time order
    for (std::size_t k = 0; k < std::size(kOrthodoxLine); ++k) {
        const TOrthodoxStep& step = kOrthodoxLine[k];
        bool named = false;
        for (const TEraDynasty& d : ShippedEras().Dynasties) named = named || d.Names[0] == step.Dynasty;
        EXPECT_TRUE(named) << Utf16ToUtf8(step.Dynasty);
        if (k > 0) {
            const TOrthodoxStep& before = kOrthodoxLine[k - 1];
            EXPECT_LT(DayFromJulian(before.Year, before.Month, before.Day), DayFromJulian(step.Year, step.Month, step.Day));
        }
    }
    const std::map<std::int64_t, std::u16string> kCases = {
        {DayFromJulian(237, 4, 13), u"曹魏"},   // not 蜀汉 or 孙吴
        {DayFromJulian(500, 6, 1), u"南齐"},    // not 北魏
        {DayFromJulian(585, 6, 1), u"陈"},      // not 隋 (from 581) until 589
        {DayFromJulian(590, 6, 1), u"隋"},
        {DayFromJulian(695, 6, 1), u"武周"},
        {DayFromJulian(930, 6, 1), u"后唐"},    // not 吴越, 闽, 南汉, 前蜀 …
        {DayFromJulian(1100, 6, 1), u"北宋"},   // not 辽 or 西夏
        {DayFromJulian(1200, 6, 1), u"南宋"},   // not 金
        {DayFromJulian(1275, 6, 1), u"南宋"},   // not 元 (from 1271)
        {DayFromJulian(1300, 6, 1), u"元"},
        {Day(1650, 6, 1), u"清"},               // not 南明
    };
    for (const auto& [day, dynasty] : kCases) {
        const TIssuedMonth* m = Issued().MonthOfDay(day);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(DynastyOf(*m), dynasty) << Utf16ToUtf8(WesternDateText(day));
    }
}

// Month starts of published conversions (the 两千年中西历对照表 and the issued Qing calendars).
TEST(IssuedCalendar, MonthStartsAgreeWithPublishedConversions) {
    struct TCase {
        std::int64_t Day;
        std::u16string_view Month;
        std::int32_t DayOfMonth;
        std::int32_t LunarYear;
    };
    const TCase kCases[] = {
        {DayFromJulian(237, 4, 13), u"四月", 1, 237},  // 魏景初元年四月初一
        {Day(1630, 5, 14), u"四月", 3, 1630},          // 崇祯三年四月初三
        {DayFromJulian(1582, 1, 24), u"正月", 1, 1582},  // 万历十年正月初一
        {Day(1662, 2, 18), u"正月", 1, 1662},          // 康熙元年正月初一
        {Day(1673, 11, 9), u"十月", 1, 1673},          // 康熙十二年十月, as issued (computed: 11-08)
        {Day(1911, 10, 10), u"八月", 19, 1911},        // 宣统三年八月十九, 武昌起义
        {Day(1912, 2, 17), u"腊月", 30, 1911},         // the last day of the data
        {DayFromJulian(699, 11, 27), u"正月", 1, 700},  // 武周 久视元年 begins with 建子 正月
        {DayFromJulian(699, 12, 27), u"腊月", 1, 700},
        {DayFromJulian(700, 1, 26), u"一月", 1, 700},
    };
    for (const TCase& c : kCases) {
        const TIssuedMonth* m = Issued().MonthOfDay(c.Day);
        ASSERT_NE(m, nullptr);
        const std::string at = Utf16ToUtf8(WesternDateText(c.Day));
        EXPECT_EQ(IssuedMonthName(*m), c.Month) << at;
        EXPECT_EQ(c.Day - m->First + 1, c.DayOfMonth) << at;
        EXPECT_EQ(m->LunarYear, c.LunarYear) << at;
    }
    // 久视元年 ran fifteen months: 武周's 建子 正月 to 十月, then 《旧唐书·则天皇后纪》 "冬十月甲寅，复旧正朔，
    // 改一月为正月，仍以为岁首，正月依旧为十一月" (冬月 and 腊月 follow).
    EXPECT_EQ(Issued().YearMonths(700).size(), 15u);
    // 唐肃宗's nameless year counts its months by branch from 建子月 (761-12) and is the year 762.
    const TIssuedMonth* jianzi = Issued().MonthOfDay(DayFromJulian(761, 12, 15));
    ASSERT_NE(jianzi, nullptr);
    EXPECT_EQ(IssuedMonthName(*jianzi), u"建子月");
    EXPECT_TRUE(jianzi->StartsYear);
    EXPECT_EQ(jianzi->LunarYear, 762);
}

// The Qing months that differ from today's computation are few, each a month begun a day apart
// (the new moon close to midnight) or a leap month placed otherwise; before 1645 other rules held.
TEST(IssuedCalendar, QingMonthsDifferFromTheComputationOnlyNearMidnightOrInTheLeapMonth) {
    std::int32_t differing = 0;
    for (std::int32_t year = 1645; year <= 1911; ++year) {
        const auto issued = Issued().YearMonths(year);
        const almanac::TLunarYear& computed = almanac::LunarYearOf(year);
        ASSERT_EQ(issued.size(), static_cast<std::size_t>(computed.MonthCount)) << year;
        for (std::size_t k = 0; k < issued.size(); ++k) {
            const TIssuedMonth& m = issued[k];
            const almanac::TLunarMonth& n = computed.Months[k];
            if (m.First == n.FirstDay && IssuedMonthNumber(m) == n.Month && IsLeapMonth(m) == n.IsLeap) continue;
            ++differing;
            EXPECT_LE(std::abs(m.First - n.FirstDay), 1) << year << " month " << k;
        }
    }
    EXPECT_GT(differing, 20);
    EXPECT_LT(differing, 60);
}

}  // namespace
}  // namespace datecalc
