#pragma once
// The Moon's geocentric position for Instants.cpp.
//
//   double m[3]; MoonApparentIcrsKm(2451545.0, m);   // about (-291600, -266000, -76000) km
//
// Error policy: total over finite inputs, never throws.
namespace datecalc::astro {

// The geocentric position of the Moon in the ICRS (km) as seen at jd_tt: the geometric position at
// the time the light left the Moon (about 1.3 s earlier). For the Moon the barycentric parts of light
// time and annual aberration cancel, as they do for the Sun, so this is its apparent direction.
void MoonApparentIcrsKm(double jd_tt, double out[3]) noexcept;

}  // namespace datecalc::astro
