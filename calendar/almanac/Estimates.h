#pragma once
// Quick estimates of new-moon and solar-term instants, used to decide civil days without asking the
// ephemeris of calendar/astro (which costs a fraction of a millisecond per instant) unless the
// estimate lies close to a civil midnight.
//
//   NewMoonEstimateJdTt(0)              // 2451550.26..: 2000-01-06 18:14 TT
//   SolarTermEstimateJdTt(2026, 2)      // 2461075.89..: 立春 2026, 09:29 TT
//   TermMarginDays(2451545.0)           // 0.0028 (4 minutes) around the present
//   NewMoonMarginDays(2451545.0)        // 0.0014 (2 minutes)
//
// Sources. New moons: J. Meeus, Astronomical Algorithms (2nd ed., 1998), chapter 49: the mean
// lunation with its secular terms, the 25 periodic terms of the Moon's and Sun's anomalies and
// the Moon's argument of latitude, and the 14 planetary arguments. The Sun: the Earth's
// heliocentric longitude from VSOP87D (Bretagnon & Francou 1988) truncated to terms above 2.5e-7
// rad as tabulated by Meeus (appendix III), plus 180°, the FK5 correction, the main nutation
// terms (IAU 1980) and the annual aberration. Lunation numbers and term indices are those of
// calendar/astro: lunation 0 is the new moon of 2000-01-06, term 0 is 小寒 (285°) .. 23 冬至 (270°).
//
// Accuracy, against calendar/astro (tests/almanac/EstimatesTest): within the margins below of the
// engine's instants, with twofold headroom, for years 0..10000. Measured against the engine (Earth
// from ERFA's series with IAU 2006 precession, Moon from ELP/MPP02): terms within 1 minute around
// 1500-2500, 8 minutes in 4000, 171 minutes in 9500 (VSOP87 and the IAU precession part far from
// J2000); new moons within 0.3, 1.5 and 37 minutes. The margins: terms 4 + 0.08 T^2 minutes, new
// moons 2 + 0.015 T^2 minutes, T in centuries from 2000. An estimate farther than the margin from
// every civil midnight therefore decides the civil day as the engine would.
//
// Error policy: total over finite inputs, never throws.
#include <cstdint>

namespace datecalc::almanac {

double NewMoonEstimateJdTt(std::int64_t lunation) noexcept;
// The lunation whose estimated new moon is at or before jd_tt.
std::int64_t LunationEstimateAtOrBefore(double jd_tt) noexcept;
double SunLongitudeEstimateDeg(double jd_tt) noexcept;
// The instant the estimated solar longitude reaches the term's longitude, nearest the term's mean
// date in the Gregorian year.
double SolarTermEstimateJdTt(std::int32_t gregorianYear, std::int32_t index) noexcept;
// How far an estimate may lie from the engine's instant, in days, at an instant: grows with the
// square of the time from the present, as the two models' secular terms part.
double TermMarginDays(double jd_tt) noexcept;
double NewMoonMarginDays(double jd_tt) noexcept;

}  // namespace datecalc::almanac
