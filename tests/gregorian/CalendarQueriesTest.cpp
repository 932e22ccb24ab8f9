#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "calendar/gregorian/CalendarQueries.h"
#include "core/Failure.h"
#include "tests/gregorian/ChronoOracle.h"

namespace datecalc {
namespace {

using namespace std::chrono;
using test::FromYmd;
using test::ToSysDays;
using test::Ymd;

TDateTime At(std::int32_t y, std::int32_t mo, std::int32_t d, std::int32_t h = 0, std::int32_t mi = 0) {
    return MakeDateTime(y, mo, d, h, mi, 0, 0);
}

template <class TCall>
void ExpectDateEncodeFailure(TCall&& call) {
    try {
        call();
        ADD_FAILURE() << "no failure";
    } catch (const TFailure& f) {
        EXPECT_EQ(f.Message(), kDateEncodeMessage);
    }
}

// --- weekday names ---------------------------------------------------------------------------

TEST(WeekdayName, AgreesWithTheStandardCalendarOnEveryDay) {
    // std::chrono::weekday counts 0 = Sunday .. 6 = Saturday.
    constexpr std::u16string_view kNames[] = {u"星期日", u"星期一", u"星期二", u"星期三",
                                              u"星期四", u"星期五", u"星期六"};
    for (std::int64_t day = kMinDayNumber; day <= kMaxDayNumber; ++day) {
        const TDateTime value = static_cast<double>(day);
        const unsigned expected = weekday{ToSysDays(value)}.c_encoding();
        ASSERT_EQ(WeekdayName(value), kNames[expected]) << day;
    }
    EXPECT_EQ(WeekdayName(At(2020, 1, 1)), u"星期三");
    EXPECT_EQ(WeekdayName(At(1899, 12, 29, 18)), u"星期五");  // the date counts, not the value's sign
}

// --- days of the year and of the month ------------------------------------------------------

struct TCountCase {
    TDateTime Value;
    std::int64_t Count;
};

const TCountCase kDayOfYear[] = {
    {At(2020, 1, 1), 1},        {At(2020, 1, 1, 12), 2},     {At(2020, 12, 31), 366},
    {At(2021, 12, 31), 365},    {At(2021, 12, 31, 0, 1), 366},
    {At(1899, 12, 29), 363},    {At(1899, 12, 29, 6), 364},  // a time of day gives one more here too
};

TEST(DayOfYearNumber, GivesTheOrdinalDayAndOneMoreAfterMidnight) {
    for (const auto& c : kDayOfYear) EXPECT_EQ(DayOfYearNumber(c.Value), c.Count) << c.Value;
}

TEST(DayOfYearNumber, AgreesWithTheStandardCalendarAtMidnight) {
    for (const int y : {1, 4, 100, 1600, 1899, 1900, 2000, 2020, 2100, 9999}) {
        for (sys_days d = sys_days{year{y} / January / 1}; d <= sys_days{year{y} / December / 31}; d += days{1}) {
            const year_month_day ymd{d};
            ASSERT_EQ(DayOfYearNumber(FromYmd(ymd)), (d - sys_days{year{y} / January / 1}).count() + 1) << y;
        }
    }
}

const TCountCase kDaysLeftInYear[] = {
    {At(2020, 1, 1), 365},      {At(2021, 1, 1), 364},   {At(2020, 12, 31), 0},
    {At(2020, 12, 30, 12), 0},  {At(1899, 12, 29, 6), 1},
};

TEST(DaysLeftInYear, CountsWholeDaysToDecember31) {
    for (const auto& c : kDaysLeftInYear) EXPECT_EQ(DaysLeftInYear(c.Value), c.Count) << c.Value;
}

const TCountCase kDaysLeftInMonth[] = {
    {At(2020, 1, 15), 16},      {At(2020, 1, 31), 0},    {At(2020, 1, 30, 12), 0},
    {At(2020, 2, 1), 28},       {At(2021, 2, 1), 27},    {At(2020, 12, 15), 16},  // December stays in its year
    {At(9999, 12, 1), 30},      {At(1, 1, 1), 30},
};

TEST(DaysLeftInMonth, CountsFromTheDateItselfNotFromToday) {
    for (const auto& c : kDaysLeftInMonth) EXPECT_EQ(DaysLeftInMonth(c.Value), c.Count) << c.Value;
}

TEST(DaysLeftInMonth, AgreesWithTheStandardCalendarAtMidnight) {
    for (const int y : {1, 1899, 1900, 2000, 2020, 2021, 9999}) {
        for (sys_days d = sys_days{year{y} / January / 1}; d <= sys_days{year{y} / December / 31}; d += days{1}) {
            const year_month_day ymd{d};
            const sys_days last{ymd.year() / ymd.month() / std::chrono::last};
            ASSERT_EQ(DaysLeftInMonth(FromYmd(ymd)), (last - d).count()) << y;
        }
    }
}

// --- dates of one weekday -------------------------------------------------------------------

std::vector<TDateTime> ChronoWeekdays(sys_days from, sys_days to, unsigned digit) {
    std::vector<TDateTime> dates;
    for (sys_days d = from; d <= to; d += days{1}) {
        if (weekday{d}.c_encoding() == digit) dates.push_back(FromYmd(year_month_day{d}));
    }
    return dates;
}

TEST(WeekdayDates, AgreeWithTheStandardCalendarForEveryDigit) {
    for (const int y : {1, 1899, 1900, 2000, 2020, 2021, 9999}) {
        for (int digit = 0; digit <= 6; ++digit) {
            const auto u = static_cast<unsigned>(digit);
            EXPECT_EQ(WeekdayDatesInYear(y, digit),
                      ChronoWeekdays(sys_days{year{y} / January / 1}, sys_days{year{y} / December / 31}, u))
                << y << " " << digit;
            for (int m = 1; m <= 12; ++m) {
                const year_month ym = year{y} / month{static_cast<unsigned>(m)};
                EXPECT_EQ(WeekdayDatesInMonth(y, m, digit),
                          ChronoWeekdays(sys_days{ym / 1}, sys_days{ym / std::chrono::last}, u))
                    << y << "-" << m << " " << digit;
            }
        }
    }
}

TEST(WeekdayDates, ListTheSundaysAndWednesdaysOf2020) {
    const std::vector<TDateTime> sundays = WeekdayDatesInYear(2020, 0);
    ASSERT_EQ(sundays.size(), 52u);
    EXPECT_EQ(sundays.front(), At(2020, 1, 5));
    EXPECT_EQ(sundays.back(), At(2020, 12, 27));
    const std::vector<TDateTime> wednesdays = WeekdayDatesInYear(2020, 3);
    ASSERT_EQ(wednesdays.size(), 53u);
    EXPECT_EQ(wednesdays.front(), At(2020, 1, 1));
    EXPECT_EQ(wednesdays.back(), At(2020, 12, 30));
    const std::vector<TDateTime> saturdays = {At(2020, 2, 1), At(2020, 2, 8), At(2020, 2, 15), At(2020, 2, 22),
                                              At(2020, 2, 29)};
    EXPECT_EQ(WeekdayDatesInMonth(2020, 2, 6), saturdays);
}

TEST(WeekdayDates, ADigitOutsideZeroToSixFailsLikeMakeDate) {
    for (const int digit : {7, -1, 8, 100, -2147483647 - 1, 2147483647}) {
        ExpectDateEncodeFailure([&] { WeekdayDatesInYear(2020, digit); });
        ExpectDateEncodeFailure([&] { WeekdayDatesInMonth(2021, 2, digit); });
    }
}

// --- Mother's Day and Father's Day ----------------------------------------------------------

TEST(MothersAndFathersDay, AreTheSecondSundayOfMayAndTheThirdOfJune) {
    EXPECT_EQ(MothersDay(2020), At(2020, 5, 10));
    EXPECT_EQ(MothersDay(2024), At(2024, 5, 12));
    EXPECT_EQ(FathersDay(2020), At(2020, 6, 21));
    EXPECT_EQ(FathersDay(2024), At(2024, 6, 16));
    for (int y = 1; y <= 9999; ++y) {
        ASSERT_EQ(MothersDay(y), FromYmd(year_month_day{sys_days{year{y} / May / Sunday[2]}})) << y;
        ASSERT_EQ(FathersDay(y), FromYmd(year_month_day{sys_days{year{y} / June / Sunday[3]}})) << y;
    }
}

TEST(MothersAndFathersDay, FailForAYearOutsideOneTo9999) {
    for (const int y : {0, -1, 10000}) {
        ExpectDateEncodeFailure([&] { MothersDay(y); });
        ExpectDateEncodeFailure([&] { FathersDay(y); });
    }
}

// --- working days ---------------------------------------------------------------------------

// The rule as stated: step one day at a time and count Mondays to Fridays until `count` are counted.
TDateTime WorkingDaysDayByDay(TDateTime value, std::int64_t count) {
    for (std::int64_t counted = 0; counted < count;) {
        value = AddDaysToValue(value, 1);
        const std::int32_t w = WeekdayNumber(value);
        if (w >= 2 && w <= 6) ++counted;
    }
    return value;
}

std::string Stamp(TDateTime v) { return Utf16ToUtf8(DateTimeText(u"yyyy-mm-dd hh:nn:ss", v)); }

struct TWorkingCase {
    TDateTime Start;
    std::int64_t Count;
    TDateTime Result;
};
const TWorkingCase kWorkingDays[] = {
    {At(2020, 1, 3), 1, At(2020, 1, 6)},     // Friday: the weekend is passed over
    {At(2020, 1, 3), 5, At(2020, 1, 10)},
    {At(2020, 1, 3), 0, At(2020, 1, 3)},     // the start date itself
    {At(2020, 1, 3), -5, At(2020, 1, 3)},
    {At(2020, 1, 4), 1, At(2020, 1, 6)},     // Saturday
    {At(2020, 1, 5, 13), 1, At(2020, 1, 6, 13)},  // the time of day is carried along
    {At(9999, 12, 30), 1, At(9999, 12, 31)},
};

TEST(WorkingDaysLater, PassesOverWeekendsAndNeverCountsTheStart) {
    for (const auto& c : kWorkingDays) {
        EXPECT_EQ(Stamp(WorkingDaysLater(c.Start, c.Count)), Stamp(c.Result)) << Stamp(c.Start) << " " << c.Count;
    }
}

TEST(WorkingDaysLater, EqualsTheDayByDayRuleForRandomStartsAndCounts) {
    std::mt19937_64 random(20200103);
    std::uniform_int_distribution<std::int64_t> dayOf(kMinDayNumber, kMaxDayNumber - 4000);
    std::uniform_int_distribution<std::int32_t> minuteOf(0, 1439);
    std::uniform_int_distribution<std::int64_t> countOf(-30, 2500);
    for (int i = 0; i < 3000; ++i) {
        const TDateParts d = CivilFromDayNumber(dayOf(random));
        const std::int32_t minute = i % 4 == 0 ? 0 : minuteOf(random);
        const TDateTime start = MakeDateTime(d.Year, d.Month, d.Day, minute / 60, minute % 60, 0, 0);
        const std::int64_t count = countOf(random);
        ASSERT_EQ(Stamp(WorkingDaysLater(start, count)), Stamp(WorkingDaysDayByDay(start, count)))
            << Stamp(start) << " " << count;
    }
    // Every weekday as the start (2020-01-05 is a Sunday), around the epoch and at small counts.
    for (const TDateTime week : {At(2020, 1, 5), At(1899, 12, 24, 18), At(1, 1, 7)}) {
        for (std::int64_t day = 0; day < 7; ++day) {
            for (std::int64_t count = -2; count <= 16; ++count) {
                const TDateTime start = AddDaysToValue(week, day);
                ASSERT_EQ(Stamp(WorkingDaysLater(start, count)), Stamp(WorkingDaysDayByDay(start, count)))
                    << Stamp(start) << " " << count;
            }
        }
    }
}

TEST(WorkingDaysLater, AnswersHugeCountsAtOnce) {
    // From a Monday, five working days are always exactly one week on.
    const TDateTime monday = At(1, 1, 1);
    ASSERT_EQ(weekday{ToSysDays(monday)}, Monday);
    const sys_days expected = ToSysDays(monday) + days{7 * 500'000};
    EXPECT_EQ(ToSysDays(WorkingDaysLater(monday, 2'500'000)), expected);
}

TEST(WorkingDaysLater, FailsForAResultAfter9999) {
    ASSERT_EQ(weekday{ToSysDays(At(9999, 12, 31))}, Friday);
    ExpectDateEncodeFailure([] { WorkingDaysLater(At(9999, 12, 30), 2); });
    ExpectDateEncodeFailure([] { WorkingDaysLater(At(9999, 12, 31), 1); });
    ExpectDateEncodeFailure([] { WorkingDaysLater(At(2020, 1, 1), 2'147'483'647); });
    ExpectDateEncodeFailure([] { WorkingDaysLater(At(1, 1, 1), 9'000'000'000'000'000'000); });
}

}  // namespace
}  // namespace datecalc
