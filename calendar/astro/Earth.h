#pragma once
// The Earth's heliocentric position and velocity for Instants.cpp, from the truncated series in
// EarthSeries.h.
//
//   double p[3], v[3]; EarthHeliocentric(2451545.0, kFullSeries, p, v);  // p about (-0.1771, 0.8874, 0.3847) au
//
// Error policy: total over finite inputs, never throws.
#include <cstddef>

namespace datecalc::astro {

// How much of a sorted series to sum: kFullSeries for all its terms, or a smaller count of the
// largest terms of each list (a coarse value for first guesses).
inline constexpr std::size_t kFullSeries = static_cast<std::size_t>(-1);

// Heliocentric position (au) and velocity (au per day) of the Earth in the BCRS (ICRS axes) at jd_tt
// (TT is used for TDB: they differ by under 2 ms). The velocity sums only the largest terms (good to
// about 1e-4 of itself): it serves the light time and the rate of first guesses.
void EarthHeliocentric(double jd_tt, std::size_t terms, double pos[3], double vel[3]) noexcept;

}  // namespace datecalc::astro
