// Floating-point edges of the date-time value: times a hair before midnight, the last millisecond of
// a day, both ends of the writable range, negative zero and values that are no date at all. The
// day printed is checked against std::chrono's calendar, never against this program's own.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>

#include "core/DateTime.h"
#include "core/Failure.h"

namespace datecalc {
namespace {

constexpr std::u16string_view kFull = u"yyyy-mm-dd hh:nn:ss";
constexpr double kMs = 1.0 / 86'400'000.0;

// The value of day `day` (a day number) at `ms` milliseconds after midnight, `ms` possibly
// fractional: the time of day is added to the day on and after 1899-12-30 and subtracted before it.
double ValueAt(std::int64_t day, double ms) {
    const double time = ms * kMs;
    return day >= 0 ? static_cast<double>(day) + time : static_cast<double>(day) - time;
}

// "yyyy-mm-dd hh:nn:ss" of a day number and whole milliseconds, by std::chrono.
std::string OracleText(std::int64_t day, std::int64_t ms) {
    const std::chrono::year_month_day ymd{std::chrono::sys_days{std::chrono::days{day - kUnixEpochDayNumber}}};
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02u-%02u %02lld:%02lld:%02lld", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<long long>(ms / 3'600'000), static_cast<long long>(ms / 60'000 % 60),
                  static_cast<long long>(ms / 1000 % 60));
    return buf;
}

std::string Text(double value) { return Utf16ToUtf8(DateTimeText(kFull, value)); }

void ExpectRefused(double value) {
    EXPECT_FALSE(IsWritable(value)) << value;
    try {
        (void)DateTimeText(kFull, value);
        ADD_FAILURE() << "wrote " << value;
    } catch (const TFailure& f) {
        EXPECT_EQ(f.Message(), kDateEncodeMessage);
    }
    TText iso;
    EXPECT_THROW(AppendIsoDate(iso, value), TFailure) << value;
}

// Random days over the whole writable range, on both sides of 1899-12-30, at random milliseconds
// and at the last millisecond of the day: the date and time written are the ones the value holds,
// and the short date form agrees with the long one.
TEST(DateTimeEdges, EveryDayAndMillisecondIsWrittenAsTheCalendarHasIt) {
    std::mt19937_64 rng(99991231);
    std::uniform_int_distribution<std::int64_t> days(kMinDayNumber, kMaxDayNumber);
    std::uniform_int_distribution<std::int64_t> millis(0, kMsPerDay - 1);
    for (int i = 0; i < 200'000; ++i) {
        const std::int64_t day = days(rng);
        const std::int64_t ms = i % 4 == 0 ? kMsPerDay - 1 : millis(rng);
        const double value = ValueAt(day, static_cast<double>(ms));
        ASSERT_EQ(Text(value), OracleText(day, ms)) << day << ' ' << ms;
        TText iso;
        AppendIsoDate(iso, value);
        ASSERT_EQ(Utf16ToUtf8(iso), OracleText(day, ms).substr(0, 10));
        ASSERT_EQ(DayNumberOf(value), day);
    }
}

// Within half a millisecond of midnight a value reads as the next day at 00:00:00, never as
// 24:00:00 and never as the day before; up to half a millisecond after the last millisecond it
// stays on its own day.
TEST(DateTimeEdges, TimesThatRoundToMidnightMoveToTheNextDay) {
    std::mt19937_64 rng(20200229);
    std::uniform_int_distribution<std::int64_t> days(kMinDayNumber, kMaxDayNumber - 1);
    std::uniform_real_distribution<double> lastHalf(0.55, 0.95);   // past 23:59:59.9995
    std::uniform_real_distribution<double> firstHalf(0.05, 0.45);  // before it
    for (int i = 0; i < 100'000; ++i) {
        const std::int64_t day = days(rng);
        ASSERT_EQ(Text(ValueAt(day, 86'399'999.0 + lastHalf(rng))), OracleText(day + 1, 0)) << day;
        ASSERT_EQ(Text(ValueAt(day, 86'399'999.0 + firstHalf(rng))), OracleText(day, kMsPerDay - 1)) << day;
    }
}

struct TMidnightCase {
    std::int32_t Year, Month, Day;
    std::string_view LastMillisecond;  // the day at 23:59:59.999
    std::string_view Rounded;          // 0.6 ms later
};
// Month, year and century ends, leap days and the days around 1899-12-30, where the time of day is
// added on one side and subtracted on the other.
const TMidnightCase kMidnights[] = {
    {1, 1, 1, "0001-01-01 23:59:59", "0001-01-02 00:00:00"},
    {1, 12, 31, "0001-12-31 23:59:59", "0002-01-01 00:00:00"},
    {1899, 12, 28, "1899-12-28 23:59:59", "1899-12-29 00:00:00"},
    {1899, 12, 29, "1899-12-29 23:59:59", "1899-12-30 00:00:00"},
    {1899, 12, 30, "1899-12-30 23:59:59", "1899-12-31 00:00:00"},
    {1900, 2, 28, "1900-02-28 23:59:59", "1900-03-01 00:00:00"},
    {1999, 12, 31, "1999-12-31 23:59:59", "2000-01-01 00:00:00"},
    {2000, 2, 28, "2000-02-28 23:59:59", "2000-02-29 00:00:00"},
    {2000, 2, 29, "2000-02-29 23:59:59", "2000-03-01 00:00:00"},
    {2100, 2, 28, "2100-02-28 23:59:59", "2100-03-01 00:00:00"},
    {9999, 12, 30, "9999-12-30 23:59:59", "9999-12-31 00:00:00"},
};

TEST(DateTimeEdges, TheLastMillisecondOfADayStaysOnThatDay) {
    for (const auto& c : kMidnights) {
        const double last = MakeDateTime(c.Year, c.Month, c.Day, 23, 59, 59, 999);
        EXPECT_EQ(Text(last), c.LastMillisecond);
        EXPECT_EQ(SplitTime(last).Millisecond, 999);
        EXPECT_EQ(Text(AddMilliseconds(last, 1)), c.Rounded);
        const std::int64_t day = DayNumberFromCivil(c.Year, c.Month, c.Day);
        EXPECT_EQ(Text(ValueAt(day, 86'399'999.6)), c.Rounded);
        EXPECT_EQ(Text(ValueAt(day, 86'399'999.4)), c.LastMillisecond);
    }
}

TEST(DateTimeEdges, TheFirstAndLastWritableInstants) {
    const double first = MakeDateTime(1, 1, 1, 0, 0, 0, 0);
    const double last = MakeDateTime(9999, 12, 31, 23, 59, 59, 999);
    EXPECT_EQ(Text(first), "0001-01-01 00:00:00");
    EXPECT_EQ(Text(last), "9999-12-31 23:59:59");
    EXPECT_EQ(Text(AddMilliseconds(first, 1)), "0001-01-01 00:00:00");
    EXPECT_EQ(Text(AddMilliseconds(last, -1)), "9999-12-31 23:59:59");
    // One step further is no writable date.
    ExpectRefused(AddMilliseconds(first, -1));
    ExpectRefused(AddMilliseconds(last, 1));
    ExpectRefused(AddSeconds(MakeDateTime(9999, 12, 31, 23, 59, 59, 0), 1));
    ExpectRefused(AddDaysToValue(first, -1));
    ExpectRefused(ValueAt(kMaxDayNumber, 86'399'999.6));  // rounds to 10000-01-01
    ExpectRefused(static_cast<double>(kMinDayNumber - 1));
    // Before 1899-12-30 the fraction is a time of day: the values just inside -693594 are late on
    // 0001-01-01, and the last of them rounds to the next midnight.
    EXPECT_EQ(Text(ValueAt(kMinDayNumber, 86'399'999.0)), "0001-01-01 23:59:59");
    EXPECT_EQ(Text(std::nextafter(static_cast<double>(kMinDayNumber - 1), 0.0)), "0001-01-02 00:00:00");
    EXPECT_EQ(Text(std::nextafter(first, -HUGE_VAL)), "0001-01-01 00:00:00");
}

// A shift that ends on a midnight before 1899-12-30 computes a time of day a hair below 24:00 on
// the day before; it must read as that midnight, not as the midnight a day earlier.
TEST(DateTimeEdges, ShiftsOntoMidnightsBeforeTheEpochLandOnThatMidnight) {
    const std::int64_t firstDay = DayNumberFromCivil(1899, 12, 20);
    const std::int64_t seconds = 12 * 86'400;  // up to 1900-01-01
    for (std::int64_t s = 0; s <= seconds; ++s) {
        const double start = AddSeconds(static_cast<double>(firstDay), s);
        for (const std::int64_t n : {1, 60, 3600, -1, -60}) {
            const std::int64_t instant = firstDay * 86'400 + s + n;  // seconds from 1899-12-30
            const std::int64_t day = instant >= 0 ? instant / 86'400 : -((-instant + 86'399) / 86'400);
            ASSERT_EQ(DayNumberOf(AddSeconds(start, n)), day) << s << ' ' << n;
        }
    }
    EXPECT_EQ(Text(AddMinutes(MakeDateTime(1899, 12, 29, 23, 59, 0, 0), 1)), "1899-12-30 00:00:00");
    EXPECT_EQ(Text(AddSeconds(MakeDateTime(1899, 12, 26, 23, 59, 59, 0), 1)), "1899-12-27 00:00:00");
    EXPECT_EQ(FromLinearDays(std::nextafter(0.0, -1.0)), 0.0);
    EXPECT_EQ(FromLinearDays(std::nextafter(-3.0, -4.0)), -3.0);
}

TEST(DateTimeEdges, NegativeZeroAndTinyValuesAreTheEpoch) {
    for (const double v : {-0.0, -1e-300, std::numeric_limits<double>::denorm_min(),
                           -std::numeric_limits<double>::denorm_min(), 1e-12, -1e-12}) {
        EXPECT_EQ(Text(v), "1899-12-30 00:00:00") << v;
        EXPECT_EQ(DayNumberOf(v), 0) << v;
    }
    // Next to whole days the value stays on its day at 00:00:00.
    EXPECT_EQ(Text(std::nextafter(43'831.0, 0.0)), "2020-01-01 00:00:00");
    EXPECT_EQ(Text(std::nextafter(43'831.0, HUGE_VAL)), "2020-01-01 00:00:00");
    EXPECT_EQ(Text(std::nextafter(-1.0, -HUGE_VAL)), "1899-12-29 00:00:00");
    // The value just above -1 is 1899-12-30 at almost 24:00, which rounds to the next midnight.
    EXPECT_EQ(Text(std::nextafter(-1.0, 0.0)), "1899-12-31 00:00:00");
}

TEST(DateTimeEdges, ValuesThatAreNoDateAreRefused) {
    const double lim = std::numeric_limits<double>::max();
    for (const double v : {std::nan(""), -std::nan(""), HUGE_VAL, -HUGE_VAL, lim, -lim, 1e11, -1e11, 9.3e18}) {
        ExpectRefused(v);
    }
}

// The clock picture writes 64-bit numbers whole, the smallest one included.
TEST(FormatTextEdges, WritesTheLimitsOfSixtyFourBits) {
    const std::int64_t min = std::numeric_limits<std::int64_t>::min();
    const std::int64_t max = std::numeric_limits<std::int64_t>::max();
    EXPECT_EQ(FormatText(u"%-.2d", {min}), u"-9223372036854775808");
    EXPECT_EQ(FormatText(u"%-.2d", {max}), u"9223372036854775807");
    EXPECT_EQ(FormatText(u"%d|%d", {min, max}), u"-9223372036854775808|9223372036854775807");
    EXPECT_EQ(FormatText(u"%-.2d:%-.2d", {std::int64_t{-1}, std::int64_t{0}}), u"-01:00");
}

}  // namespace
}  // namespace datecalc
