// Solar terms, new moons, Delta T and the equation of time: published instants that can be checked by
// hand, and the properties the calendar built on them relies on, over the years 1..9999.
#include "calendar/astro/Instants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <limits>

namespace datecalc::astro {
namespace {

constexpr double kSecondsPerDay = 86400.0;

// Julian Day (UT) of a time given on a clock at UTC + offset hours.
double JdUt(std::int32_t y, std::int32_t mo, std::int32_t d, std::int32_t h, std::int32_t mi, double s,
            double offsetHours) {
    return JulianDayFromCivil(y, mo, d) + ((h - offsetHours) * 3600.0 + mi * 60.0 + s) / kSecondsPerDay;
}

// ----- Published instants -----

enum class TEvent { SolarTerm, NewMoon };

struct TPublished {
    const char* What;
    TEvent Event;
    std::int32_t Year, Index;  // solar term: Gregorian year and index; new moon: year, and 0
    std::int32_t Mo, D, H, Mi;
    double S;
    double OffsetHours;    // the clock: 8 for Beijing time, 0 for UT, 0 with InTt for TT
    bool InTt;
    double ToleranceSeconds;
};

// New moons are named by the Gregorian date on the clock given; the lunation is looked up from it.
// Tolerances: published to the second for observed Delta T: 2 s; for years after 2025 the almanacs
// used their own extrapolation of Delta T and differ among themselves by several seconds: 15 s; to the
// minute: within the minute (60 s of hh:mm:00, rounding or truncation).
const TPublished kPublished[] = {
    {"立春 2026 (Beijing time, to the minute)", TEvent::SolarTerm, 2026, 2, 2, 4, 4, 2, 0, 8, false, 60},
    {"冬至 1951, one second after midnight", TEvent::SolarTerm, 1951, 23, 12, 23, 0, 0, 1, 8, false, 2},
    {"大寒 1979, 23:59:5x", TEvent::SolarTerm, 1979, 1, 1, 20, 23, 59, 55, 8, false, 5},
    {"春分 2084, after midnight", TEvent::SolarTerm, 2084, 5, 3, 20, 0, 0, 29, 8, false, 15},
    {"new moon 1914-11-18 00:01:41", TEvent::NewMoon, 1914, 0, 11, 18, 0, 1, 41, 8, false, 2},
    {"new moon 2057-09-29 00:00:36", TEvent::NewMoon, 2057, 0, 9, 29, 0, 0, 36, 8, false, 15},
    {"new moon 2089-09-04 23:59:05", TEvent::NewMoon, 2089, 0, 9, 4, 23, 59, 5, 8, false, 15},
    {"new moon 2097-08-08 00:01:26", TEvent::NewMoon, 2097, 0, 8, 8, 0, 1, 26, 8, false, 15},
    // Eclipse new moons, UT to the minute.
    {"new moon 1999-08-11 11:08 UT", TEvent::NewMoon, 1999, 0, 8, 11, 11, 8, 0, 0, false, 60},
    {"new moon 2009-07-22 02:35 UT", TEvent::NewMoon, 2009, 0, 7, 22, 2, 35, 0, 0, false, 60},
    {"new moon 2017-08-21 18:30 UT", TEvent::NewMoon, 2017, 0, 8, 21, 18, 30, 0, 0, false, 60},
    {"new moon 2024-04-08 18:21 UT", TEvent::NewMoon, 2024, 0, 4, 8, 18, 21, 0, 0, false, 60},
    // Meeus, Astronomical Algorithms (2nd ed.), example 49.a: "the correct value is 3h37m40s TD".
    {"new moon 1977-02-18 03:37:40 TT", TEvent::NewMoon, 1977, 0, 2, 18, 3, 37, 40, 0, true, 2},
};

TEST(Instants, PublishedInstants) {
    for (const TPublished& p : kPublished) {
        const double published = JdUt(p.Year, p.Mo, p.D, p.H, p.Mi, p.S, p.OffsetHours);
        double jd_tt = 0;
        if (p.Event == TEvent::SolarTerm) {
            jd_tt = SolarTermJdTt(p.Year, p.Index);
        } else {
            const double noonTt = JulianDayFromCivil(p.Year, p.Mo, p.D) + 1.0;  // a safe bound after it
            jd_tt = NewMoonJdTt(LunationAtOrBefore(noonTt));
        }
        const double computed = p.InTt ? jd_tt : JdUtFromTt(jd_tt);
        EXPECT_NEAR((computed - published) * kSecondsPerDay, 0.0, p.ToleranceSeconds) << p.What;
        // The instant lies on the published civil day (what the calendar needs).
        const double dayStart = JdUt(p.Year, p.Mo, p.D, 0, 0, 0, p.OffsetHours);
        EXPECT_GE(computed, dayStart) << p.What;
        EXPECT_LT(computed, dayStart + 1.0) << p.What;
    }
}

// ----- Properties over the years 1..9999 -----

const std::int32_t kSampleYears[] = {1, 2, 100, 500, 1000, 1582, 1645, 1900, 2000, 2100, 3000, 5000, 8000, 9998, 9999};

TEST(Instants, SolarTermsReachTheirLongitudesInOrder) {
    for (std::int32_t year : kSampleYears) {
        double previous = SolarTermJdTt(year - 1, kSolarTermCount - 1);
        for (std::int32_t i = 0; i < kSolarTermCount; ++i) {
            const double t = SolarTermJdTt(year, i);
            ASSERT_TRUE(std::isfinite(t)) << year << " " << i;
            const double miss = std::remainder(SunApparentLongitudeDeg(t) - SolarTermLongitudeDeg(i), 360.0);
            EXPECT_NEAR(miss * 3600.0, 0.0, 0.001) << year << " " << i;  // arcseconds
            EXPECT_GT(t - previous, 14.5) << year << " " << i;
            EXPECT_LT(t - previous, 16.0) << year << " " << i;
            previous = t;
        }
        // 小寒 near the start of its year, 冬至 near the end.
        EXPECT_NEAR(SolarTermJdTt(year, 0) - JulianDayFromCivil(year, 1, 1), 5.0, 5.0) << year;
        EXPECT_NEAR(JulianDayFromCivil(year + 1, 1, 1) - SolarTermJdTt(year, 23), 10.0, 5.0) << year;
    }
}

TEST(Instants, SolarTermOutsideTheYearIsNan) {
    EXPECT_TRUE(std::isnan(SolarTermJdTt(2000, -1)));
    EXPECT_TRUE(std::isnan(SolarTermJdTt(2000, 24)));
    EXPECT_TRUE(std::isnan(SolarTermLongitudeDeg(24)));
    EXPECT_EQ(SolarTermLongitudeDeg(0), 285.0);
    EXPECT_EQ(SolarTermLongitudeDeg(2), 315.0);
    EXPECT_EQ(SolarTermLongitudeDeg(23), 270.0);
}

TEST(Instants, SunLongitudeInstantIsTheFirstAtOrAfter) {
    const double t = SolarTermJdTt(2026, 2);  // 立春, 315 degrees
    EXPECT_EQ(SunLongitudeInstantJdTt(315.0, t), t);
    EXPECT_NEAR(SunLongitudeInstantJdTt(315.0, t - 1e-6), t, 1e-9);
    EXPECT_NEAR(SunLongitudeInstantJdTt(-45.0, t - 200.0), t, 1e-9);  // taken modulo 360
    const double next = SunLongitudeInstantJdTt(315.0, t + 1e-6);
    EXPECT_NEAR(next, SolarTermJdTt(2027, 2), 1e-9);
}

// Asked from a start past the instant (a second, a day, half a year), the search gives the next
// crossing: the same longitude a tropical year after the one passed (365.2422 days, within the
// few minutes the year varies by), never the one before the start.
TEST(Instants, SunLongitudeInstantFromAStartPastItIsTheNextYearsCrossing) {
    for (const double longitude : {315.0, 0.0, 90.0, 270.0}) {
        const double passed = SunLongitudeInstantJdTt(longitude, 2461041.5);  // the first from 2026-01-01
        for (const double late : {1.0 / 86'400.0, 1.0, 180.0, 365.0}) {
            SCOPED_TRACE(longitude);
            SCOPED_TRACE(late);
            const double next = SunLongitudeInstantJdTt(longitude, passed + late);
            EXPECT_GE(next, passed + late);
            EXPECT_NEAR(next - passed, 365.2422, 0.02);
            const double reached = SunApparentLongitudeDeg(next);
            EXPECT_NEAR(std::remainder(reached - longitude, 360.0), 0.0, 1e-6);
        }
    }
}

TEST(Instants, NewMoonsAreConjunctionsInOrder) {
    for (std::int32_t year : kSampleYears) {
        const double jan1 = JulianDayFromCivil(year, 1, 1);
        const std::int64_t first = LunationAtOrBefore(jan1);
        double previous = NewMoonJdTt(first);
        EXPECT_LE(previous, jan1) << year;
        for (std::int64_t k = first + 1; k <= first + 13; ++k) {
            const double t = NewMoonJdTt(k);
            ASSERT_TRUE(std::isfinite(t)) << year << " " << k;
            const double elongation = std::remainder(MoonApparentLongitudeDeg(t) - SunApparentLongitudeDeg(t), 360.0);
            // Arcseconds; 0.05 is 0.1 s of the Moon's motion (the instant is found to 0.002 s near the
            // present; thousands of years away the coarse series' rate is slightly off).
            EXPECT_NEAR(elongation * 3600.0, 0.0, 0.05) << year << " " << k;
            EXPECT_GT(t - previous, 29.2) << year << " " << k;
            EXPECT_LT(t - previous, 29.9) << year << " " << k;
            // The lunation of an instant changes exactly at the new moon.
            EXPECT_EQ(LunationAtOrBefore(t), k) << year;
            EXPECT_EQ(LunationAtOrBefore(t - 1e-6), k - 1) << year;
            previous = t;
        }
    }
}

TEST(Instants, LunationZeroIsTheNewMoonOf2000January6) {
    EXPECT_NEAR(NewMoonJdTt(0), JulianDayFromCivil(2000, 1, 6) + 18.0 / 24.0 + 14.0 / 1440.0, 1.0 / 1440.0);
    EXPECT_EQ(LunationAtOrBefore(JulianDayFromCivil(2000, 1, 7)), 0);
    EXPECT_EQ(LunationAtOrBefore(JulianDayFromCivil(2000, 1, 6)), -1);
}

// The quarters of lunation 0 as the U.S. Naval Observatory's "Phases of the Moon" lists them (UT, to
// the nearest minute): first quarter 2000-01-14 13:34, full moon 01-21 04:40, last quarter 01-28
// 07:57; and Meeus, Astronomical Algorithms (2nd ed.), example 49.b, the last quarter of 2044
// January: JDE 2467636.49186 (2044-01-21 23:48 TD).
TEST(Instants, QuartersOfTheMoonArePublishedInstants) {
    const double dt2000 = DeltaTSeconds(JulianDayFromCivil(2000, 1, 20)) / kSecondsPerDay;
    EXPECT_NEAR(MoonPhaseJdTt(0, 0), NewMoonJdTt(0), 1e-9);
    EXPECT_NEAR(MoonPhaseJdTt(0, 1) - dt2000, JdUt(2000, 1, 14, 13, 34, 0, 0), 31.0 / kSecondsPerDay);
    EXPECT_NEAR(MoonPhaseJdTt(0, 2) - dt2000, JdUt(2000, 1, 21, 4, 40, 0, 0), 31.0 / kSecondsPerDay);
    EXPECT_NEAR(MoonPhaseJdTt(0, 3) - dt2000, JdUt(2000, 1, 28, 7, 57, 0, 0), 31.0 / kSecondsPerDay);
    const std::int64_t k2044 = LunationAtOrBefore(JulianDayFromCivil(2044, 1, 15));
    EXPECT_NEAR(MoonPhaseJdTt(k2044, 3), 2467636.49186, 5.0 / kSecondsPerDay);
    EXPECT_TRUE(std::isnan(MoonPhaseJdTt(0, 4)));
    EXPECT_TRUE(std::isnan(MoonPhaseJdTt(0, -1)));
}

// Every quarter of the years 1..9999, sampled a lunation in 199: the Moon stands at its angle from the
// Sun, and the four quarters follow each other within the lunation.
TEST(Instants, QuartersReachTheirElongationsInOrder) {
    const std::int64_t first = LunationAtOrBefore(JulianDayFromCivil(1, 1, 1));
    const std::int64_t last = LunationAtOrBefore(JulianDayFromCivil(9999, 12, 31));
    for (std::int64_t k = first; k <= last; k += 199) {
        double previous = NewMoonJdTt(k);
        for (std::int32_t q = 1; q < kMoonQuarterCount; ++q) {
            const double t = MoonPhaseJdTt(k, q);
            double elongation = std::fmod(MoonApparentLongitudeDeg(t) - SunApparentLongitudeDeg(t) + 720.0, 360.0);
            EXPECT_NEAR(elongation, 90.0 * q, 1e-5) << k << " " << q;
            EXPECT_GT(t - previous, 5.5) << k << " " << q;
            EXPECT_LT(t - previous, 9.5) << k << " " << q;
            previous = t;
        }
        EXPECT_GT(NewMoonJdTt(k + 1) - previous, 5.5) << k;
    }
}

// ----- Delta T -----

TEST(Instants, DeltaTFollowsTheObservedValues) {
    struct TCase {
        std::int32_t Year;
        double Seconds, Tolerance;
    };
    // The knots of Stephenson et al.'s spline table, and IERS values on 1 January.
    const TCase cases[] = {
        {1600, 109.127, 0.05}, {1720, 12.068, 0.05}, {1800, 18.367, 0.05}, {1900, -1.977, 0.05},
        {1950, 28.932, 0.05},  {1990, 56.86, 0.05},  {2000, 63.83, 0.05},  {2020, 69.36, 0.05},
        {2025, 69.14, 0.05},
    };
    for (const TCase& c : cases)
        EXPECT_NEAR(DeltaTSeconds(JulianDayFromCivil(c.Year, 1, 1)), c.Seconds, c.Tolerance) << c.Year;
    // Extrapolated: slowly growing after 2025, parabolic in the long run.
    EXPECT_NEAR(DeltaTSeconds(JulianDayFromCivil(2050, 1, 1)), 72.0, 3.0);
    EXPECT_GT(DeltaTSeconds(JulianDayFromCivil(2100, 1, 1)), 80.0);
    EXPECT_GT(DeltaTSeconds(JulianDayFromCivil(9999, 12, 31)), 1.5 * kSecondsPerDay);
    EXPECT_GT(DeltaTSeconds(JulianDayFromCivil(1, 1, 1)), 10000.0);
}

TEST(Instants, DeltaTIsContinuousAtItsJoins) {
    // Decimal years where one source hands over to the next.
    for (double year : {-720.0, 1971.0, 1973.0, 2025.5}) {
        const double jd = 2451544.5 + (year - 2000.0) * 365.2425;
        EXPECT_NEAR(DeltaTSeconds(jd - 1e-4), DeltaTSeconds(jd + 1e-4), 0.001) << year;
    }
}

TEST(Instants, UtAndTtConvertBothWays) {
    for (std::int32_t year : kSampleYears) {
        const double ut = JulianDayFromCivil(year, 6, 1) + 0.3;
        EXPECT_NEAR(JdUtFromTt(JdTtFromUt(ut)), ut, 1e-9) << year;
        EXPECT_NEAR((JdTtFromUt(ut) - ut) * kSecondsPerDay, DeltaTSeconds(ut), 1e-4) << year;
    }
}

// ----- Equation of time -----

TEST(Instants, EquationOfTimeKnownValues) {
    // Its extremes: about -14.2 minutes in mid-February, +16.4 in early November; near zero about
    // 15 April, 13 June, 1 September and 25 December.
    EXPECT_NEAR(EquationOfTimeMinutes(JulianDayFromCivil(2024, 2, 11) + 0.5), -14.2, 0.1);
    EXPECT_NEAR(EquationOfTimeMinutes(JulianDayFromCivil(2024, 11, 3) + 0.5), 16.45, 0.1);
    for (std::int32_t md : {415, 613, 901, 1225})
        EXPECT_NEAR(EquationOfTimeMinutes(JulianDayFromCivil(2024, md / 100, md % 100) + 0.5), 0.0, 0.5) << md;
    for (double jd = JulianDayFromCivil(2024, 1, 1); jd < JulianDayFromCivil(2025, 1, 1); jd += 1.0) {
        const double e = EquationOfTimeMinutes(jd);
        EXPECT_GT(e, -14.7);
        EXPECT_LT(e, 16.6);
    }
}

// ----- Inputs outside the domain -----

TEST(Instants, NonFiniteInputs) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (double x : {nan, inf, -inf}) {
        EXPECT_TRUE(std::isnan(DeltaTSeconds(x)));
        EXPECT_TRUE(std::isnan(SunApparentLongitudeDeg(x)));
        EXPECT_TRUE(std::isnan(MoonApparentLongitudeDeg(x)));
        EXPECT_TRUE(std::isnan(SunLongitudeInstantJdTt(0.0, x)));
        EXPECT_TRUE(std::isnan(SunLongitudeInstantJdTt(x, 2451545.0)));
        EXPECT_TRUE(std::isnan(EquationOfTimeMinutes(x)));
        EXPECT_EQ(LunationAtOrBefore(x), 0);
    }
}

TEST(Instants, ExtremeFiniteInputsAnswerWithoutFailing) {
    // Far outside any meaningful range the values are meaningless (often NaN), but every call returns
    // (the sanitizer build checks that nothing overflows on the way), and what is finite stays in range.
    auto inRangeOrNan = [](double deg) { return !(deg < 0.0 || deg >= 360.0); };
    for (double jd : {-1e300, -1e15, 1e15, 1e300}) {
        EXPECT_TRUE(inRangeOrNan(SunApparentLongitudeDeg(jd))) << jd;
        EXPECT_TRUE(inRangeOrNan(MoonApparentLongitudeDeg(jd))) << jd;
        EXPECT_FALSE(SunLongitudeInstantJdTt(90.0, jd) < jd) << jd;
        EXPECT_FALSE(std::fabs(EquationOfTimeMinutes(jd)) > 720.0) << jd;
        EXPECT_LE(std::llabs(LunationAtOrBefore(jd)), 1'000'000'000) << jd;
    }
    for (std::int64_t k : {std::numeric_limits<std::int64_t>::min(), std::int64_t{-1} << 40, std::int64_t{1} << 40,
                           std::numeric_limits<std::int64_t>::max()})
        EXPECT_FALSE(std::isinf(NewMoonJdTt(k))) << k;
    for (std::int32_t year : {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()})
        EXPECT_TRUE(std::isfinite(SolarTermJdTt(year, 0))) << year;
}

}  // namespace
}  // namespace datecalc::astro
