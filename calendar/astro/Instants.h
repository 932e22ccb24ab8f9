#pragma once
// The Sun and the Moon as the Chinese calendar needs them: apparent ecliptic longitudes of date, the
// instants of the 24 solar terms, of new moons and the other quarters of the Moon, Delta T, and the
// equation of time.
//
// Times are Julian Day numbers (days from -4712-01-01 12:00 on the proleptic Julian calendar; the
// Gregorian date 2000-01-01 12:00 is 2451545.0), and every name says its time scale: jd_tt is
// Terrestrial Time, jd_ut is Universal Time (UT1, which civil time follows to within 0.9 s).
//
//   DeltaTSeconds(2451545.0)                      // 63.83 (TT - UT at the start of 2000)
//   SunApparentLongitudeDeg(2451545.0)            // 280.37 (degrees, true equinox and ecliptic of date)
//   SolarTermJdTt(2026, 2)                        // 2461075.3356..: 立春 2026, 2026-02-03 20:03:17 TT
//                                                 //   = 2026-02-04 04:02:08 in Beijing (UTC+8)
//   NewMoonJdTt(0)                                // 2451550.2601..: 2000-01-06 18:14:32 TT
//   LunationAtOrBefore(NewMoonJdTt(5) + 0.5)      // 5
//   MoonPhaseJdTt(0, 2)                           // 2451564.69..: the full moon of 2000-01-21 04:41 TT
//   EquationOfTimeMinutes(2460600.5)              // +14.66 (2024-10-17: sundials run 15 minutes fast)
//
// Models. The Sun: the Earth's heliocentric position from a truncated series of ERFA's eraEpv00 (a
// VSOP2000-based series fitted to JPL DE405, in the ICRS; EarthSeries.h), taken at the time the light
// left the Sun. The Moon: the lunar theory ELP/MPP02 (Chapront & Francou 2003, constants fitted to
// DE405/DE406), truncated (MoonSeries.h), taken at the time the light left the Moon. Both rotated to
// the mean ecliptic of date with the IAU 2006 precession (ERFA eraEcm06), plus the nutation in
// longitude (IAU 2000B, eraNut00b). Delta T: see DeltaTSeconds.
//
// Accuracy, in TT, against the DE431 ephemeris (Swiss Ephemeris 2.10 with its DE431-based files) over
// every solar term, new moon and quarter of the Moon of every third year 1600..2398
// (tests/astro/EphemerisAgreementTest):
//   solar terms (6408):  rms 0.35 s, worst 1.6 s (0.17 s rms in 1900-2100; 0.6 s rms in the 1600s)
//   new moons   (3303):  rms 0.11 s, worst 0.51 s
//   quarters    (9909):  rms 0.11 s, worst 0.51 s (上弦, 望, 下弦 of the same lunations)
// Outside 1600-2400 the series degrade, the Earth's most; worst errors in single years (same test):
//   year         1     500    1000    1500    2500    3000    4000    5000
//   solar terms  125 s  59 s    19 s   3.0 s   3.1 s    15 s   133 s   454 s
//   new moons     13 s  5.4 s  2.5 s  0.7 s   0.3 s   1.2 s    13 s    50 s
//   quarters      12 s  6.0 s  2.4 s  0.8 s   0.3 s   1.2 s    14 s    55 s
// In civil time (UT) the uncertainty of Delta T is larger still: seconds before 1900, tens of
// seconds by 2100, minutes before 1000, hours after 3000.
//
// Speed: the 24 solar terms and 13 new moons of a year take about 0.6 ms of processor time together,
// measured on a shared 2-core machine under heavy load (bench/AstroBench.cpp, BM_AstroYear).
//
// Error policy: every function is total over finite inputs and never throws; it is meant for the
// years 1..9999 (Julian Days 1721425.5 .. 5373484.5) and answers outside them too, with accuracy
// degrading further. A non-finite input gives a non-finite (NaN) result or, for the integer
// results, 0.
#include <cstdint>

namespace datecalc::astro {

inline constexpr double kJdJ2000 = 2451545.0;  // 2000-01-01 12:00 TT
inline constexpr double kDaysPerJulianCentury = 36525.0;

// Delta T = TT - UT1 in seconds at the given UT. Observed values: the spline fit of Stephenson,
// Morrison & Hohenkerk (2016, updated 2020) from -720 to 1973 (shifted by up to 0.2 s over 1971-1973
// to meet the next), IERS values of 1 January 1973 .. 2025 and 1 July 2025 (69.14 s), read linearly.
// After that an extrapolation: the long-term length-of-day model of the same authors
// (lod = 1.72 t - 3.5 sin(2 pi (t + 0.75) / 14) ms per day, t in centuries from 1825) integrated and
// joined to the last observed value (about 69 s in 2030, 87 s in 2100, 2.4 days in 9999).
// Before -720 the same integrated model, joined continuously.
double DeltaTSeconds(double jd_ut) noexcept;
double JdTtFromUt(double jd_ut) noexcept;
double JdUtFromTt(double jd_tt) noexcept;

// Apparent geocentric ecliptic longitudes, of date (true equinox, nutation and aberration
// included), in degrees in [0, 360).
double SunApparentLongitudeDeg(double jd_tt) noexcept;
double MoonApparentLongitudeDeg(double jd_tt) noexcept;

// The first instant at or after jd_tt_from (at most a year later) at which the Sun's apparent
// longitude equals longitude_deg (any value; taken modulo 360). Asked from a start past a crossing,
// even by a second, it gives the next one, a tropical year (about 365.24 days) after it.
double SunLongitudeInstantJdTt(double longitude_deg, double jd_tt_from) noexcept;

// The 24 solar terms of a Gregorian year: index 0 = 小寒 (285 degrees), 1 = 大寒 (300), 2 = 立春
// (315) ... 23 = 冬至 (270); the term of that longitude nearest its usual date in that year (far
// from the present, 小寒 may fall on the last day of the year before). Index outside 0..23 gives NaN.
inline constexpr std::int32_t kSolarTermCount = 24;
double SolarTermLongitudeDeg(std::int32_t index) noexcept;  // 285, 300, ... 270
double SolarTermJdTt(std::int32_t gregorianYear, std::int32_t index) noexcept;

// New moons: lunation number k counts new moons from the one of 2000-01-06 (k = 0); the result is
// the instant (TT) at which the apparent longitudes of the Sun and the Moon are equal.
double NewMoonJdTt(std::int64_t lunation) noexcept;
// The lunation whose new moon is at or before jd_tt.
std::int64_t LunationAtOrBefore(double jd_tt) noexcept;

// The quarters of the Moon (月相) of a lunation: quarter 0 = 朔 (the new moon, as NewMoonJdTt), 1 = 上弦
// (first quarter), 2 = 望 (full moon), 3 = 下弦 (last quarter); the instant (TT) after new moon
// `lunation` and before the next at which the Moon's apparent longitude exceeds the Sun's by
// 90 * quarter degrees. A quarter outside 0..3 gives NaN.
inline constexpr std::int32_t kMoonQuarterCount = 4;
double MoonPhaseJdTt(std::int64_t lunation, std::int32_t quarter) noexcept;

// The equation of time in minutes: apparent minus mean solar time (-14.6 .. +16.5 minutes), so
// true solar time = mean local time + EquationOfTimeMinutes.
double EquationOfTimeMinutes(double jd_ut) noexcept;

// Julian Day (at 00:00 of the day) of a proleptic Gregorian date: any year, month 1..12 (not
// checked), a day past the month's end counting on into the next (January 32 = February 1).
double JulianDayFromCivil(std::int32_t year, std::int32_t month, std::int32_t day) noexcept;

}  // namespace datecalc::astro
