#include "calendar/astro/Instants.h"

#include <erfa.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>

#include "calendar/astro/DeltaTTable.h"
#include "calendar/astro/Earth.h"
#include "calendar/astro/Moon.h"

namespace datecalc::astro {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegPerRad = 180.0 / kPi;
constexpr double kSecondsPerDay = 86400.0;
constexpr double kDaysPerGregorianYear = 365.2425;
constexpr double kLightDaysPerAu = 0.0057755183;  // light time for 1 au, in days (499.0048 s)
constexpr double kLightKmPerDay = 299792.458 * 86400.0;
constexpr double kMeanSynodicMonthDays = 29.530588861;
constexpr double kMeanTropicalYearDays = 365.242189;

// Angle in degrees to [0, 360).
double Normalized360(double deg) noexcept {
    double r = std::fmod(deg, 360.0);
    if (r < 0) r += 360.0;
    return r >= 360.0 ? 0.0 : r;
}

// Angle in degrees to [-180, 180).
double Normalized180(double deg) noexcept { return Normalized360(deg + 180.0) - 180.0; }

// Decimal Gregorian year of a Julian Day (2000.0 = 2000-01-01 00:00).
double DecimalYear(double jd) noexcept { return 2000.0 + (jd - 2451544.5) / kDaysPerGregorianYear; }

// ----- Delta T -----

// The spline table's polynomial on its row.
double SplineDeltaT(const TDeltaTSplineRow& row, double year) noexcept {
    const double t = (year - row.Y0) / (row.Y1 - row.Y0);
    return row.A0 + t * (row.A1 + t * (row.A2 + t * row.A3));
}

double SplineDeltaT(double year) noexcept {
    std::size_t i = 0;
    while (i + 1 < std::size(DeltaTSpline) && year >= DeltaTSpline[i].Y1) ++i;
    return SplineDeltaT(DeltaTSpline[i], year);
}

double ObservedDeltaT(double year) noexcept {
    std::size_t i = 0;
    while (i + 2 < std::size(DeltaTObserved) && year >= DeltaTObserved[i + 1].Year) ++i;
    const TDeltaTPoint& a = DeltaTObserved[i];
    const TDeltaTPoint& b = DeltaTObserved[i + 1];
    return a.Seconds + (b.Seconds - a.Seconds) * (year - a.Year) / (b.Year - a.Year);
}

// The integrated long-term length-of-day model of Morrison et al. (2021), up to its constant:
// lod = 1.72 t - 3.5 sin(2 pi (t + 0.75) / 14) ms per day, t = (year - 1825) / 100 centuries. A century
// holds 36525 days, so d(Delta T)/dt = 36.525 lod s per century, and
// Delta T = 36.525 (1.72 t^2 / 2 + 3.5 (14 / (2 pi)) cos(2 pi (t + 0.75) / 14)) + constant
//         = 31.4115 t^2 + 284.84 cos(...) + constant.
double LongTermDeltaT(double year) noexcept {
    constexpr double kSecondsPerMsDayCentury = 36.525;  // 1 ms per day over a century
    constexpr double kQuadratic = kSecondsPerMsDayCentury * 1.72 / 2.0;
    constexpr double kPeriodCenturies = 14.0;
    constexpr double kAmplitude = kSecondsPerMsDayCentury * 3.5 * kPeriodCenturies / (2.0 * kPi);
    const double t = (year - 1825.0) / 100.0;
    return kQuadratic * t * t + kAmplitude * std::cos(2.0 * kPi / kPeriodCenturies * (t + 0.75));
}

constexpr double kFirstSplineYear = -720.0;
constexpr double kBlendStartYear = 1971.0;  // the spline is shifted onto the observed values over 1971..1973
constexpr double kFirstObservedYear = 1973.0;
constexpr double kLastObservedYear = 2025.5;

double DeltaTFromYear(double year) noexcept {
    if (year < kFirstSplineYear)
        return LongTermDeltaT(year) - LongTermDeltaT(kFirstSplineYear) + SplineDeltaT(kFirstSplineYear);
    if (year < kBlendStartYear) return SplineDeltaT(year);
    if (year < kFirstObservedYear) {
        const double offset = ObservedDeltaT(kFirstObservedYear) - SplineDeltaT(kFirstObservedYear);
        return SplineDeltaT(year) + offset * (year - kBlendStartYear) / (kFirstObservedYear - kBlendStartYear);
    }
    if (year <= kLastObservedYear) return ObservedDeltaT(year);
    return LongTermDeltaT(year) - LongTermDeltaT(kLastObservedYear) + ObservedDeltaT(kLastObservedYear);
}

// ----- Frames -----

// The rotations to the mean ecliptic and equinox of date (IAU 2006 precession with frame bias) from
// the ICRS and from the lunar theory's J2000 ecliptic (taken as the IAU 2006 ecliptic of J2000), and
// the nutation in longitude (IAU 2000B), all at one instant.
struct TFrameOfDate {
    double FromIcrs[3][3];
    double FromEclipticJ2000[3][3];
    double NutationLongitudeRad;
};

struct TMatrix {
    double M[3][3];
};

// ICRS to the ecliptic of J2000: a constant, computed once.
const TMatrix& EclipticJ2000FromIcrs() noexcept {
    static const TMatrix m = [] {
        TMatrix r{};
        eraEcm06(kJdJ2000, 0.0, r.M);
        return r;
    }();
    return m;
}

// Nutation in longitude from its four largest terms (Meeus, Astronomical Algorithms, ch. 22): within
// 0.5 arcsecond, for first guesses.
double ApproxNutationLongitudeRad(double jd_tt) noexcept {
    const double t = (jd_tt - kJdJ2000) / kDaysPerJulianCentury;
    const double omega = (125.04452 - 1934.136261 * t) / kDegPerRad;  // the Moon's ascending node
    const double l = (280.4665 + 36000.7698 * t) / kDegPerRad;         // the Sun's mean longitude
    const double lm = (218.3165 + 481267.8813 * t) / kDegPerRad;       // the Moon's mean longitude
    const double arcsec =
        -17.20 * std::sin(omega) - 1.32 * std::sin(2 * l) - 0.23 * std::sin(2 * lm) + 0.21 * std::sin(2 * omega);
    return arcsec / 3600.0 / kDegPerRad;
}

// The frame of date; with approxNutation, the nutation from ApproxNutationLongitudeRad instead of
// IAU 2000B (for first guesses, where it saves most of the frame's cost).
TFrameOfDate FrameOfDate(double jd_tt, bool approxNutation = false) noexcept {
    TFrameOfDate f{};
    eraEcm06(jd_tt, 0.0, f.FromIcrs);
    const auto& atJ2000 = EclipticJ2000FromIcrs().M;
    // FromEclipticJ2000 = FromIcrs * transpose(atJ2000)
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            f.FromEclipticJ2000[i][j] = f.FromIcrs[i][0] * atJ2000[j][0] + f.FromIcrs[i][1] * atJ2000[j][1] +
                                        f.FromIcrs[i][2] * atJ2000[j][2];
    if (approxNutation) {
        f.NutationLongitudeRad = ApproxNutationLongitudeRad(jd_tt);
    } else {
        double deps = 0;
        eraNut00b(jd_tt, 0.0, &f.NutationLongitudeRad, &deps);
    }
    return f;
}

// Longitude of date in degrees [0, 360) of a direction, rotated to the mean ecliptic of date by r.
double LongitudeOfDateDeg(const double (&r)[3][3], double nutation_rad, const double v[3]) noexcept {
    const double x = r[0][0] * v[0] + r[0][1] * v[1] + r[0][2] * v[2];
    const double y = r[1][0] * v[0] + r[1][1] * v[1] + r[1][2] * v[2];
    return Normalized360((std::atan2(y, x) + nutation_rad) * kDegPerRad);
}

// The Sun's apparent longitude: the geocentric direction of the Sun seen at jd_tt is minus the
// Earth's heliocentric position at the time the light left the Sun (p - v tau, tau the light time).
// With the heliocentric (not barycentric) motion this holds the annual aberration too: the
// barycentric parts of light time and aberration cancel to first order.
// With rate_deg_per_day, also the rate of the longitude (from the velocity: good to 1e-4).
double SunLongitude(const TFrameOfDate& frame, double jd_tt, std::size_t terms,
                    double* rate_deg_per_day = nullptr) noexcept {
    double p[3], v[3];
    EarthHeliocentric(jd_tt, terms, p, v);
    const double tau = std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]) * kLightDaysPerAu;
    const double s[3] = {v[0] * tau - p[0], v[1] * tau - p[1], v[2] * tau - p[2]};
    if (rate_deg_per_day != nullptr) {
        const auto& r = frame.FromIcrs;
        const double x = -(r[0][0] * p[0] + r[0][1] * p[1] + r[0][2] * p[2]);
        const double y = -(r[1][0] * p[0] + r[1][1] * p[1] + r[1][2] * p[2]);
        const double vx = -(r[0][0] * v[0] + r[0][1] * v[1] + r[0][2] * v[2]);
        const double vy = -(r[1][0] * v[0] + r[1][1] * v[1] + r[1][2] * v[2]);
        *rate_deg_per_day = (x * vy - y * vx) / (x * x + y * y) * kDegPerRad;
    }
    return LongitudeOfDateDeg(frame.FromIcrs, frame.NutationLongitudeRad, s);
}

// The Moon's apparent longitude: its geometric position at the time the light left it (about
// 1.3 s earlier); as for the Sun, the barycentric parts of light time and aberration cancel.
double MoonLongitude(const TFrameOfDate& frame, double jd_tt, std::size_t terms) noexcept {
    const double tau = MoonApproxDistanceKm(jd_tt) / kLightKmPerDay;
    double m[3];
    MoonGeocentricEclipticJ2000Km(jd_tt - tau, terms, m);
    return LongitudeOfDateDeg(frame.FromEclipticJ2000, frame.NutationLongitudeRad, m);
}

// Coarse series for first guesses: the largest terms only (a fraction of an arcsecond for the Sun,
// about an arcsecond for the Moon: the instants within a few seconds); the full series then corrects
// the instant, usually once.
constexpr std::size_t kCoarseEarthTerms = 60;
constexpr std::size_t kCoarseMoonTerms = 100;

// ----- First guesses -----

// The Sun's mean geometric longitude of date (degrees) and its daily rate with the equation of the
// centre (Meeus, Astronomical Algorithms, ch. 25, low accuracy): good to about 0.01 degree.
double ApproxSunLongitudeDeg(double jd_tt, double* rate_deg_per_day) noexcept {
    const double t = (jd_tt - kJdJ2000) / kDaysPerJulianCentury;
    const double l0 = 280.46646 + t * (36000.76983 + t * 0.0003032);
    const double m = (357.52911 + t * (35999.05029 - t * 0.0001537)) / kDegPerRad;
    const double c = (1.914602 - t * (0.004817 + t * 0.000014)) * std::sin(m) +
                     (0.019993 - 0.000101 * t) * std::sin(2 * m) + 0.000289 * std::sin(3 * m);
    const double mdot = 35999.05029 / kDaysPerJulianCentury / kDegPerRad;  // rad per day
    *rate_deg_per_day = 36000.76983 / kDaysPerJulianCentury +
                        (1.914602 * std::cos(m) + 2 * 0.019993 * std::cos(2 * m)) * mdot;
    return l0 + c - 0.00569;
}

// The new moon of lunation k from the mean lunation and its largest periodic terms (Meeus, ch. 49):
// good to a few minutes.
double ApproxNewMoonJdTt(double k) noexcept {
    const double t = k / 1236.85;
    const double jde = 2451550.09766 + kMeanSynodicMonthDays * k + t * t * (0.00015437 - t * 0.00000015);
    const double e = 1.0 - t * (0.002516 + t * 0.0000074);
    const double m = (2.5534 + 29.10535670 * k) / kDegPerRad;
    const double mm = (201.5643 + 385.81693528 * k + 0.0107582 * t * t) / kDegPerRad;
    const double f = (160.7108 + 390.67050284 * k - 0.0016118 * t * t) / kDegPerRad;
    return jde - 0.40720 * std::sin(mm) + 0.17241 * e * std::sin(m) + 0.01608 * std::sin(2 * mm) +
           0.01039 * std::sin(2 * f) + 0.00739 * e * std::sin(mm - m) - 0.00514 * e * std::sin(mm + m) +
           0.00208 * e * e * std::sin(2 * m) - 0.00111 * std::sin(mm - 2 * f) - 0.00057 * std::sin(mm + 2 * f) +
           0.00056 * e * std::sin(2 * mm + m) - 0.00042 * std::sin(3 * mm);
}

constexpr double kCoarseConvergedDays = 1e-5;  // 0.9 s: finer than the coarse series anyway
// A full-series correction this small (17 s) leaves under 0.002 s: the rates used are good to 1e-4.
constexpr double kFullConvergedDays = 2e-4;
constexpr int kMaxIterations = 12;

// Solves SunLongitude(t) = target near guess: Newton steps on the coarse series to convergence,
// then on the full series with the last rate.
double SolveSun(double target_deg, double guess) noexcept {
    double t = guess;
    const TFrameOfDate near = FrameOfDate(guess, true);
    double rate = 0;
    for (int i = 0; i < kMaxIterations; ++i) {
        const double step = Normalized180(target_deg - SunLongitude(near, t, kCoarseEarthTerms, &rate)) / rate;
        t += step;
        if (std::fabs(step) < kCoarseConvergedDays) break;
    }
    for (int i = 0; i < kMaxIterations; ++i) {
        const double step = Normalized180(target_deg - SunLongitude(FrameOfDate(t), t, kFullSeries)) / rate;
        t += step;
        if (std::fabs(step) < kFullConvergedDays) break;
    }
    return t;
}

// The elongation Moon - Sun less target_deg, in degrees [-180, 180).
double Elongation(const TFrameOfDate& frame, double t, double target_deg, std::size_t earthTerms,
                  std::size_t moonTerms) noexcept {
    return Normalized180(MoonLongitude(frame, t, moonTerms) - SunLongitude(frame, t, earthTerms) - target_deg);
}

// Solves Elongation(t) = target_deg near guess (within a day or so): secant steps on the coarse
// series, then (when full) Newton steps with the last secant slope on the full series. The coarse
// instant is within a few seconds.
double SolveElongation(double target_deg, double guess, bool full) noexcept {
    constexpr double kMeanRate = 360.0 / kMeanSynodicMonthDays;
    const TFrameOfDate near = FrameOfDate(guess, true);
    double t0 = guess;
    double f0 = Elongation(near, t0, target_deg, kCoarseEarthTerms, kCoarseMoonTerms);
    double t1 = t0 - f0 / kMeanRate;
    double slope = kMeanRate;
    for (int i = 0; i < kMaxIterations; ++i) {
        const double f1 = Elongation(near, t1, target_deg, kCoarseEarthTerms, kCoarseMoonTerms);
        if (t1 != t0) {
            const double s = (f1 - f0) / (t1 - t0);
            if (s > 9.0 && s < 17.0) slope = s;  // the elongation moves 10 to 15.5 degrees a day
        }
        double step = -f1 / slope;
        step = std::clamp(step, -2.0, 2.0);
        t0 = t1;
        f0 = f1;
        t1 += step;
        if (std::fabs(step) < kCoarseConvergedDays) break;
    }
    for (int i = 0; full && i < kMaxIterations; ++i) {
        const double step = -Elongation(FrameOfDate(t1), t1, target_deg, kFullSeries, kFullSeries) / slope;
        t1 += step;
        if (std::fabs(step) < kFullConvergedDays) break;
    }
    return t1;
}

double SolveNewMoon(double guess, bool full) noexcept { return SolveElongation(0.0, guess, full); }

}  // namespace

double JulianDayFromCivil(std::int32_t year, std::int32_t month, std::int32_t day) noexcept {
    // Days from civil (H. Hinnant's algorithm), shifted from 1970-01-01 (JD 2440587.5).
    const std::int64_t y = static_cast<std::int64_t>(year) - (month <= 2 ? 1 : 0);
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;                                     // [0, 399]
    const std::int64_t mp = (month + 9) % 12;                                   // [0, 11], March = 0
    const std::int64_t doy = (153 * mp + 2) / 5 + day - 1;                      // [0, 365]
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;             // [0, 146096]
    const std::int64_t days = era * 146097 + doe - 719468;
    return 2440587.5 + static_cast<double>(days);
}

double DeltaTSeconds(double jd_ut) noexcept {
    if (!std::isfinite(jd_ut)) return std::nan("");
    return DeltaTFromYear(DecimalYear(jd_ut));
}

double JdTtFromUt(double jd_ut) noexcept { return jd_ut + DeltaTSeconds(jd_ut) / kSecondsPerDay; }

double JdUtFromTt(double jd_tt) noexcept {
    double ut = jd_tt - DeltaTSeconds(jd_tt) / kSecondsPerDay;
    for (int i = 0; i < 3; ++i) ut = jd_tt - DeltaTSeconds(ut) / kSecondsPerDay;
    return ut;
}

double SunApparentLongitudeDeg(double jd_tt) noexcept {
    if (!std::isfinite(jd_tt)) return std::nan("");
    return SunLongitude(FrameOfDate(jd_tt), jd_tt, kFullSeries);
}

double MoonApparentLongitudeDeg(double jd_tt) noexcept {
    if (!std::isfinite(jd_tt)) return std::nan("");
    return MoonLongitude(FrameOfDate(jd_tt), jd_tt, kFullSeries);
}

double SunLongitudeInstantJdTt(double longitude_deg, double jd_tt_from) noexcept {
    if (!std::isfinite(longitude_deg) || !std::isfinite(jd_tt_from)) return std::nan("");
    const double target = Normalized360(longitude_deg);
    double rate = 0;
    const double lon = ApproxSunLongitudeDeg(jd_tt_from, &rate);
    const double ahead = Normalized360(target - lon);  // [0, 360)
    double t = SolveSun(target, jd_tt_from + ahead / 360.0 * kMeanTropicalYearDays);
    // The guess may land on the neighbouring year's crossing when the start is within a few
    // minutes of one; step by a year to the first at or after the start.
    if (t < jd_tt_from) t = SolveSun(target, t + kMeanTropicalYearDays);
    else if (t - kMeanTropicalYearDays + 1.0 >= jd_tt_from) {
        const double earlier = SolveSun(target, t - kMeanTropicalYearDays);
        if (earlier >= jd_tt_from) t = earlier;
    }
    return t;
}

double SolarTermLongitudeDeg(std::int32_t index) noexcept {
    if (index < 0 || index >= kSolarTermCount) return std::nan("");
    return Normalized360(285.0 + 15.0 * index);
}

double SolarTermJdTt(std::int32_t gregorianYear, std::int32_t index) noexcept {
    if (index < 0 || index >= kSolarTermCount) return std::nan("");
    // The usual date of the term: 小寒 about 5.5 days into the year, a term every 1/24 year; the
    // search starts half a term before.
    const double usual = JulianDayFromCivil(gregorianYear, 1, 1) + 5.5 + index * (kMeanTropicalYearDays / 24.0);
    return SunLongitudeInstantJdTt(SolarTermLongitudeDeg(index), usual - kMeanTropicalYearDays / 48.0);
}

double NewMoonJdTt(std::int64_t lunation) noexcept {
    return SolveNewMoon(ApproxNewMoonJdTt(static_cast<double>(lunation)), true);
}

double MoonPhaseJdTt(std::int64_t lunation, std::int32_t quarter) noexcept {
    if (quarter < 0 || quarter >= kMoonQuarterCount) return std::nan("");
    // The mean quarter after the new moon: within about 15 hours of the true one.
    const double newMoon = ApproxNewMoonJdTt(static_cast<double>(lunation));
    const double guess = newMoon + quarter * (kMeanSynodicMonthDays / kMoonQuarterCount);
    return SolveElongation(90.0 * quarter, guess, true);
}

std::int64_t LunationAtOrBefore(double jd_tt) noexcept {
    if (!std::isfinite(jd_tt)) return 0;
    // Julian Days of 1..9999 and well beyond keep k far inside the int64 range; clamp the rest.
    const double approx = std::floor((jd_tt - 2451550.09766) / kMeanSynodicMonthDays);
    if (approx < -1e9 || approx > 1e9) return static_cast<std::int64_t>(approx < 0 ? -1e9 : 1e9);
    // Whether new moon k is at or before jd_tt: the coarse instant decides unless it is within
    // 0.01 day (14 minutes) of jd_tt.
    auto atOrBefore = [jd_tt](std::int64_t k) {
        const double guess = ApproxNewMoonJdTt(static_cast<double>(k));
        const double coarse = SolveNewMoon(guess, false);
        if (std::fabs(coarse - jd_tt) > 0.01) return coarse <= jd_tt;
        return SolveNewMoon(guess, true) <= jd_tt;
    };
    std::int64_t k = static_cast<std::int64_t>(approx);
    for (int i = 0; i < 4 && !atOrBefore(k); ++i) --k;
    for (int i = 0; i < 4 && atOrBefore(k + 1); ++i) ++k;
    return k;
}

double EquationOfTimeMinutes(double jd_ut) noexcept {
    if (!std::isfinite(jd_ut)) return std::nan("");
    // Meeus, ch. 28: E = L0 - 0.0057183 deg - alpha + dpsi cos(eps), with L0 the Sun's mean
    // longitude of date and alpha its apparent right ascension.
    const double jd_tt = JdTtFromUt(jd_ut);
    const double tau = (jd_tt - kJdJ2000) / (10.0 * kDaysPerJulianCentury);
    const double l0 = 280.4664567 +
                      tau * (360007.6982779 + tau * (0.03032028 + tau * (1.0 / 49931.0 -
                                                                          tau * (1.0 / 15300.0 + tau / 2000000.0))));
    double dpsi = 0, deps = 0;
    eraNut00b(jd_tt, 0.0, &dpsi, &deps);
    const double eps = eraObl06(jd_tt, 0.0) + deps;
    const double lambda = SunApparentLongitudeDeg(jd_tt) / kDegPerRad;
    const double alpha = std::atan2(std::cos(eps) * std::sin(lambda), std::cos(lambda)) * kDegPerRad;
    const double e = Normalized180(l0 - 0.0057183 - alpha + dpsi * kDegPerRad * std::cos(eps));
    return e * 4.0;
}

}  // namespace datecalc::astro
