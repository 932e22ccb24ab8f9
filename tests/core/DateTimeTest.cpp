#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "core/Clock.h"
#include "core/DateTime.h"
#include "core/Failure.h"

namespace datecalc {
namespace {

std::string Utf8(const TText& t) { return Utf16ToUtf8(t); }

struct TKnownDay {
    std::int32_t Year, Month, Day;
    double Value;
};
// Day numbers fixed by the epoch: 1899-12-30 is 0, 0001-01-01 is -693593.
constexpr TKnownDay kKnownDays[] = {
    {1, 1, 1, -693'593}, {1899, 12, 29, -1},    {1899, 12, 30, 0},         {1899, 12, 31, 1},
    {1900, 3, 1, 61},    {1970, 1, 1, 25'569},  {2000, 1, 1, 36'526},      {2020, 2, 29, 43'890},
    {2020, 5, 23, 43'974}, {9999, 12, 31, 2'958'465},
};

TEST(MakeDate, GivesTheDayNumberFromTheEpoch) {
    for (const auto& k : kKnownDays) {
        EXPECT_EQ(MakeDate(k.Year, k.Month, k.Day), k.Value) << k.Year << '-' << k.Month << '-' << k.Day;
        const TDateParts p = SplitDate(k.Value);
        EXPECT_EQ(p.Year, k.Year);
        EXPECT_EQ(p.Month, k.Month);
        EXPECT_EQ(p.Day, k.Day);
    }
}

struct TBadDate {
    std::int32_t Year, Month, Day, Hour, Minute, Second, Ms;
};
constexpr TBadDate kBadDates[] = {
    {0, 1, 1, 0, 0, 0, 0},       {10000, 1, 1, 0, 0, 0, 0}, {2019, 0, 1, 0, 0, 0, 0},
    {2019, 13, 1, 0, 0, 0, 0},   {2019, 2, 29, 0, 0, 0, 0}, {1900, 2, 29, 0, 0, 0, 0},
    {2019, 4, 31, 0, 0, 0, 0},   {2019, 1, 0, 0, 0, 0, 0},  {2019, 1, 1, 24, 0, 0, 0},
    {2019, 1, 1, 0, 60, 0, 0},   {2019, 1, 1, 0, 0, 60, 0}, {2019, 1, 1, 0, 0, 0, 1000},
    {2019, 1, 1, -1, 0, 0, 0},
};

TEST(MakeDateTime, RefusesEveryFieldOutOfRange) {
    for (const auto& b : kBadDates) {
        try {
            MakeDateTime(b.Year, b.Month, b.Day, b.Hour, b.Minute, b.Second, b.Ms);
            ADD_FAILURE() << b.Year << '-' << b.Month << '-' << b.Day << ' ' << b.Hour << ':' << b.Minute;
        } catch (const TFailure& f) {
            EXPECT_EQ(f.Message(), kDateEncodeMessage);
        }
    }
    EXPECT_NO_THROW(MakeDateTime(2000, 2, 29, 23, 59, 59, 999));
}

TEST(MakeDateTime, KeepsThePositiveTimeOfDayBeforeTheEpoch) {
    EXPECT_EQ(MakeDateTime(1899, 12, 29, 6, 0, 0, 0), -1.25);
    EXPECT_EQ(MakeDateTime(1899, 12, 30, 6, 0, 0, 0), 0.25);
    EXPECT_EQ(DateTimeText(u"yyyy-mm-dd hh:nn:ss", -1.25), u"1899-12-29 06:00:00");
}

// Every day of 0001-01-01 .. 9999-12-31: day number -> date -> day number, dates consecutive and
// the weekday advancing by one.
TEST(CivilDays, RoundTripOverEveryWritableDay) {
    TDateParts previous = CivilFromDayNumber(kMinDayNumber - 1);
    std::int32_t previousWeekday = WeekdayNumber(static_cast<double>(kMinDayNumber - 1));
    for (std::int64_t d = kMinDayNumber; d <= kMaxDayNumber; ++d) {
        const TDateParts p = CivilFromDayNumber(d);
        ASSERT_EQ(DayNumberFromCivil(p.Year, p.Month, p.Day), d);
        TCivilDay civil{};
        ASSERT_TRUE(TryCivilDay(p.Year, p.Month, p.Day, civil));
        ASSERT_EQ(civil.Number, d);
        ASSERT_EQ(WeekdayNumber(civil), WeekdayNumber(static_cast<double>(d))) << d;
        const bool nextDay = p.Year == previous.Year && p.Month == previous.Month && p.Day == previous.Day + 1;
        const bool nextMonth = p.Year == previous.Year && p.Month == previous.Month + 1 && p.Day == 1 &&
                               previous.Day == DaysInMonth(previous.Year, previous.Month);
        const bool nextYear = p.Year == previous.Year + 1 && p.Month == 1 && p.Day == 1 && previous.Month == 12 &&
                              previous.Day == 31;
        ASSERT_TRUE(nextDay || nextMonth || nextYear) << d;
        const std::int32_t weekday = WeekdayNumber(static_cast<double>(d));
        ASSERT_EQ(weekday, previousWeekday % 7 + 1) << d;
        previous = p;
        previousWeekday = weekday;
    }
    EXPECT_EQ(WeekdayNumber(MakeDate(2020, 1, 1)), 4);  // a Wednesday
    EXPECT_EQ(WeekdayNumber(MakeDate(1899, 12, 30)), 7);
}

// Fields out of range are refused exactly where a date would not exist; the ISO text of a day
// written from its parts is the picture's.
TEST(CivilDays, TryCivilDayRefusesWhatIsNotADateAndWritesIsoText) {
    for (const std::int32_t year : {0, 1, 4, 100, 400, 1900, 2000, 2023, 2024, 9999, 10000}) {
        for (std::int32_t month = -1; month <= 13; ++month) {
            for (std::int32_t day = -1; day <= 32; ++day) {
                TCivilDay civil{};
                const bool exists = year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
                                    day <= DaysInMonth(year, month);
                ASSERT_EQ(TryCivilDay(year, month, day, civil), exists) << year << "-" << month << "-" << day;
                if (!exists) continue;
                char16_t iso[10];
                WriteIsoDate(civil.Parts, iso);
                ASSERT_EQ(std::u16string_view(iso, 10), DateTimeText(u"yyyy-mm-dd", static_cast<double>(civil.Number)));
            }
        }
    }
    EXPECT_EQ(CivilDayOf(-1.25).Number, -1);  // 1899-12-29 06:00
    EXPECT_EQ(CivilDayOf(43974.75).Parts.Day, 23);
}

TEST(LeapYear, FollowsTheGregorianRule) {
    EXPECT_TRUE(LeapYear(2000));
    EXPECT_TRUE(LeapYear(2020));
    EXPECT_FALSE(LeapYear(1900));
    EXPECT_FALSE(LeapYear(2019));
}

TEST(TrueTimeline, MapsNegativeValuesToLinearDaysAndBack) {
    EXPECT_EQ(ToLinearDays(-1.25), -0.75);
    EXPECT_EQ(FromLinearDays(-0.75), -1.25);
    EXPECT_EQ(ToLinearDays(-0.5), 0.5);  // -0.5 and 0.5 are both 1899-12-30 12:00
    EXPECT_EQ(FromLinearDays(2.5), 2.5);
}

TEST(Shifts, CrossMidnightBeforeTheEpochOnTheTrueTimeline) {
    const TDateTime evening = MakeDateTime(1899, 12, 29, 18, 0, 0, 0);
    EXPECT_EQ(DateTimeText(u"yyyy-mm-dd hh:nn:ss", AddHours(evening, 12)), u"1899-12-30 06:00:00");
    EXPECT_EQ(DateTimeText(u"yyyy-mm-dd hh:nn:ss", AddHours(0.25, -12)), u"1899-12-29 18:00:00");
    EXPECT_EQ(DateTimeText(u"yyyy-mm-dd hh:nn:ss", AddMinutes(-1.25, -6 * 60 - 1)), u"1899-12-28 23:59:00");
    EXPECT_EQ(DateTimeText(u"yyyy-mm-dd hh:nn:ss", AddDaysToValue(-1.25, 2)), u"1899-12-31 06:00:00");
    EXPECT_EQ(SecondsApart(evening, MakeDateTime(1899, 12, 30, 6, 0, 0, 0)), 12 * 3600.0);
    EXPECT_EQ(DaysApart(evening, MakeDateTime(1899, 12, 30, 6, 0, 0, 0)), 0.5);
}

TEST(Shifts, EqualPlainArithmeticFromTheEpochOn) {
    std::mt19937_64 rng(20200523);
    std::uniform_real_distribution<double> value(0.0, 2'958'465.0);
    std::uniform_int_distribution<std::int64_t> count(-2'000'000'000, 2'000'000'000);
    for (int i = 0; i < 20'000; ++i) {
        const double v = value(rng);
        const std::int64_t n = count(rng);
        const double expected = (v * 86'400.0 + static_cast<double>(n)) / 86'400.0;
        if (expected < 0) continue;
        ASSERT_EQ(AddSeconds(v, n), expected) << v << ' ' << n;
        const double hours = (v * 24.0 + static_cast<double>(n % 100'000)) / 24.0;
        if (hours >= 0) {
            ASSERT_EQ(AddHours(v, n % 100'000), hours);
        }
    }
}

TEST(CompareDateTimes, TreatsValuesWithinOneMillisecondAsEqual) {
    const double ms = 1.0 / 86'400'000.0;
    EXPECT_EQ(CompareDateTimes(100.0, 100.0 + ms * 0.5), 0);
    EXPECT_EQ(CompareDateTimes(100.0 + ms * 2, 100.0), 1);
    EXPECT_EQ(CompareDateTimes(100.0, 100.0 + ms * 2), -1);
    EXPECT_EQ(CompareDateTimes(-1.25, -1.75), -1);  // 06:00 is before 18:00 of the same day
}

struct TTextCase {
    std::u16string_view Picture;
    double Value;
    std::u16string_view Text;
};
const TTextCase kTextCases[] = {
    {u"yyyy-mm-dd", 43'974.0, u"2020-05-23"},
    {u"yyyy-mm-dd hh:nn:ss", 43'974.5, u"2020-05-23 12:00:00"},
    {u"yyyymmdd", -693'593.0, u"00010101"},
    {u"hhnnss", 0.75, u"180000"},
    {u"[yyyy/mm/dd]", 36'526.0, u"[2000/01/01]"},
    // The last millisecond of a day stays on that day; anything closer to midnight rounds up to it.
    {u"yyyy-mm-dd hh:nn:ss", 43'831.0 + 86'399'999.0 / 86'400'000.0, u"2020-01-01 23:59:59"},
    {u"yyyy-mm-dd hh:nn:ss", 43'831.0 + 0.9999999999, u"2020-01-02 00:00:00"},
    {u"yyyy-mm-dd hh:nn:ss", -0.9999999999, u"1899-12-31 00:00:00"},
    {u"yyyy-mm-dd hh:nn:ss", -1.9999999999, u"1899-12-30 00:00:00"},
    {u"yyyy-mm-dd hh:nn:ss", 2'958'465.0 + 86'399'000.0 / 86'400'000.0, u"9999-12-31 23:59:59"},
};

TEST(DateTimeText, WritesEveryPictureField) {
    for (const auto& c : kTextCases) {
        EXPECT_EQ(Utf8(DateTimeText(c.Picture, c.Value)), Utf8(TText(c.Text))) << c.Value;
    }
}

TEST(DateTimeText, RefusesValuesOutsideTheWritableYears) {
    const double nan = std::nan("");
    const double inf = HUGE_VAL;
    for (const double v : {-693'594.0, 2'958'466.0, 2'958'465.0 + 0.9999999999, 1e300, -1e300, nan, inf}) {
        try {
            (void)DateTimeText(u"yyyy-mm-dd", v);
            ADD_FAILURE() << v;
        } catch (const TFailure& f) {
            EXPECT_EQ(f.Message(), kDateEncodeMessage);
        }
        EXPECT_FALSE(IsWritable(v));
    }
    EXPECT_TRUE(IsWritable(-693'593.0));
}

TEST(WeekdayOccurrence, CountsWeeksOfTheMonth) {
    EXPECT_EQ(WeekdayOccurrence(MakeDate(2020, 1, 7)), 1);
    EXPECT_EQ(WeekdayOccurrence(MakeDate(2020, 1, 8)), 2);
    EXPECT_EQ(WeekdayOccurrence(MakeDate(2020, 1, 31)), 5);
}

TEST(Clock, FixedClockGivesTodayAndTimeOfDay) {
    const TFixedClock clock(MakeDateTime(2020, 1, 1, 12, 0, 0, 0), 42);
    EXPECT_EQ(Today(clock), MakeDate(2020, 1, 1));
    EXPECT_EQ(TimeOfDay(clock), 0.5);
    EXPECT_EQ(clock.MillisecondsSinceStart(), 42u);
    const TFixedClock before(MakeDateTime(1899, 12, 29, 6, 0, 0, 0));
    EXPECT_EQ(Today(before), -1.0);
    EXPECT_EQ(TimeOfDay(before), 0.25);
}

TEST(Clock, SystemClockReadsAPlausibleDate) {
    const TSystemClock clock;
    EXPECT_GE(YearPart(clock.NowDateTime()), 2024);
    EXPECT_GT(clock.MillisecondsSinceStart(), 0u);
}

TEST(ParseTime, ReadsHoursAndMinutes) {
    EXPECT_EQ(ParseTime(u"00:00"), 0.0);
    EXPECT_EQ(ParseTime(u"12:00"), 0.5);
    EXPECT_THROW(ParseTime(u"25:00"), TFailure);
    EXPECT_THROW(ParseTime(u"noon"), TFailure);
}

}  // namespace
}  // namespace datecalc
