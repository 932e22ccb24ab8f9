#pragma once
// The Moon's geocentric position for Instants.cpp, from the truncated ELP/MPP02 series in
// MoonSeries.h.
//
//   double m[3]; MoonGeocentricEclipticJ2000Km(2451545.0, kFullSeries, m);
//   // about (-291607, -274978, 36271) km at J2000.0
//
// Error policy: total over finite inputs, never throws.
#include <cstddef>

namespace datecalc::astro {

// The geometric geocentric position of the Moon (km) at jd_tt (TT for TDB) on the mean ecliptic and
// equinox of J2000 of the theory, summing the first `terms` terms of each sorted list (kFullSeries
// from Earth.h for all).
void MoonGeocentricEclipticJ2000Km(double jd_tt, std::size_t terms, double out[3]) noexcept;

// Approximate geocentric distance (km, within about 300 km), for the light time.
double MoonApproxDistanceKm(double jd_tt) noexcept;

}  // namespace datecalc::astro
