#include <gtest/gtest.h>

#include "calendar/gregorian/Intervals.h"

namespace datecalc {
namespace {

TDateTime At(std::int32_t y, std::int32_t mo, std::int32_t d, std::int32_t h = 0, std::int32_t mi = 0,
             std::int32_t s = 0) {
    return MakeDateTime(y, mo, d, h, mi, s, 0);
}

struct TDaysCase {
    TDateTime From, To;
    std::int64_t Days;
};
const TDaysCase kWholeDays[] = {
    {At(2020, 1, 1), At(2020, 1, 2, 12), 1},
    {At(2020, 1, 2, 12), At(2020, 1, 1), -1},  // truncated toward zero, not floored
    {At(2020, 1, 1), At(2020, 1, 1, 23, 59, 59), 0},
    {At(1900, 1, 1), At(2000, 1, 1), 36'524},
    {At(1899, 12, 29, 18), At(1899, 12, 30, 6), 0},  // half a day across the epoch
    {At(1899, 12, 28, 18), At(1899, 12, 30, 6), 1},
    {At(1, 1, 1), At(9999, 12, 31), 3'652'058},
};

TEST(WholeDaysBetween, CountsWholeDaysTowardZeroOnTheTrueTimeline) {
    for (const auto& c : kWholeDays) EXPECT_EQ(WholeDaysBetween(c.From, c.To), c.Days) << c.From << " " << c.To;
}

struct TSpanCase {
    std::int32_t Scale;
    TDateTime From, To;
    double Span;
};
const TSpanCase kSpans[] = {
    {1, At(2020, 1, 1), At(2020, 1, 1, 1, 30), 1.5},
    {1, At(2020, 1, 1, 1, 30), At(2020, 1, 1), -1.5},
    {2, At(2020, 1, 1), At(2020, 1, 1, 0, 0, 30), 0.5},
    {3, At(2020, 1, 1, 23, 59, 59), At(2020, 1, 2), 1},  // exactly one second, never 0.99999
    {7, At(1900, 1, 1), At(2000, 1, 1), 3'155'673'600},    // any other scale is seconds
    {1, At(1899, 12, 29, 18), At(1899, 12, 30, 6), 12},
};

TEST(TimeSpanBetween, IsASignedWholeNumberOfSecondsInTheScaleAsked) {
    for (const auto& c : kSpans) {
        EXPECT_EQ(TimeSpanBetween(c.Scale, c.From, c.To), c.Span) << c.Scale << " " << c.From << " " << c.To;
    }
}

TEST(AddDays, KeepsTheTimeOfDayAcrossTheEpoch) {
    EXPECT_EQ(AddDays(At(2020, 3, 1), -1), At(2020, 2, 29));
    EXPECT_EQ(AddDays(At(1899, 12, 29, 6), 1), At(1899, 12, 30, 6));
    EXPECT_EQ(AddDays(At(1899, 12, 31, 6), -2), At(1899, 12, 29, 6));
}

TEST(ShiftDateTime, AppliesEachCountOnTheTrueTimeline) {
    EXPECT_EQ(ShiftDateTime(At(2020, 12, 31, 23), 2, 0, 0, 0), At(2021, 1, 1, 1));
    EXPECT_EQ(DateTimeText(u"yyyy-mm-dd hh:nn:ss", ShiftDateTime(At(1899, 12, 29, 18), 12, 0, 0, 0)),
              u"1899-12-30 06:00:00");
    EXPECT_EQ(DateTimeText(u"yyyy-mm-dd hh:nn:ss", ShiftDateTime(At(1899, 12, 30, 6), 0, -720, 0, 0)),
              u"1899-12-29 18:00:00");
    EXPECT_EQ(DateTimeText(u"yyyy-mm-dd hh:nn:ss", ShiftDateTime(At(2020, 1, 1), 1, 1, 1, 1000)),
              u"2020-01-01 01:01:02");
}

}  // namespace
}  // namespace datecalc
