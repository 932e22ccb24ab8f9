// Whole days between two date-times with the same time of day are exactly their dates' distance,
// also where the two day numbers lie on either side of a power of two and the doubles round their
// fractions differently.
#include <gtest/gtest.h>

#include <chrono>
#include <random>

#include "app/Press.h"
#include "calendar/gregorian/Intervals.h"
#include "tests/gregorian/ChronoOracle.h"

namespace datecalc {
namespace {

using test::Ymd;

TEST(WholeDaysBetween, SameTimeOfDayAcrossAPowerOfTwoIsAWholeDay) {
    // 1989-09-17 is day number 32768, 1944-11-08 is 16384 and 2079-06-06 is 65536.
    const std::chrono::year_month_day firsts[] = {Ymd(1989, 9, 16), Ymd(1944, 11, 7), Ymd(2079, 6, 5)};
    for (const auto& first : firsts) {
        const std::chrono::year_month_day next{std::chrono::sys_days{first} + std::chrono::days{1}};
        for (std::int32_t s = 0; s < 86'400; ++s) {
            const TDateTime a = MakeDateTime(static_cast<int>(first.year()), static_cast<int>(unsigned(first.month())),
                                             static_cast<int>(unsigned(first.day())), s / 3600, s / 60 % 60, s % 60, 0);
            const TDateTime b = MakeDateTime(static_cast<int>(next.year()), static_cast<int>(unsigned(next.month())),
                                             static_cast<int>(unsigned(next.day())), s / 3600, s / 60 % 60, s % 60, 0);
            ASSERT_EQ(WholeDaysBetween(a, b), 1) << static_cast<int>(first.year()) << ' ' << s;
            ASSERT_EQ(WholeDaysBetween(b, a), -1) << static_cast<int>(first.year()) << ' ' << s;
        }
    }
}

TEST(WholeDaysBetween, SameTimeOfDayOverTheWholeRangeCountsTheDates) {
    std::mt19937_64 rng(19890917);
    std::uniform_int_distribution<std::int64_t> day(kMinDayNumber, kMaxDayNumber);
    std::uniform_int_distribution<std::int32_t> second(0, 86'399);
    for (int i = 0; i < 200'000; ++i) {
        const std::int64_t d1 = day(rng);
        const std::int64_t d2 = day(rng);
        const std::int32_t s = second(rng);
        const std::chrono::year_month_day y1{std::chrono::sys_days{std::chrono::days{d1 - kUnixEpochDayNumber}}};
        const std::chrono::year_month_day y2{std::chrono::sys_days{std::chrono::days{d2 - kUnixEpochDayNumber}}};
        const auto at = [s](const std::chrono::year_month_day& ymd) {
            return MakeDateTime(static_cast<int>(ymd.year()), static_cast<int>(unsigned(ymd.month())),
                                static_cast<int>(unsigned(ymd.day())), s / 3600, s / 60 % 60, s % 60, 0);
        };
        const auto expected = (std::chrono::sys_days{y2} - std::chrono::sys_days{y1}).count();
        ASSERT_EQ(WholeDaysBetween(at(y1), at(y2)), expected) << d1 << ' ' << d2 << ' ' << s;
    }
}

// The rows that count whole days: 1 (days between), 22 (weeks between) and 27 (time lived).
TEST(WholeDaysBetween, RowsCountTheDayAcrossDayNumber32768) {
    TTextLines p1(u"19890916:000002");
    TTextLines p2(u"19890917:000002");
    TResultArea memo1;
    const TFixedClock clock(MakeDateTime(1989, 9, 17, 0, 0, 2, 0), 0);
    TCalcFrame frame{p1, p2, memo1, clock};
    Press(1, frame);
    EXPECT_EQ(memo1.Text(), u"1");
    Press(27, frame);
    EXPECT_TRUE(memo1.Text().starts_with(u"已经在这个世界生活了1天\n已经在这个世界生活了24.00小时\n"))
        << Utf16ToUtf8(memo1.Text());
    TTextLines weekBefore(u"19890910:000002");
    TCalcFrame weeks{weekBefore, p2, memo1, clock};
    Press(22, weeks);
    EXPECT_EQ(memo1.Text(), u"1\n");
}

}  // namespace
}  // namespace datecalc
