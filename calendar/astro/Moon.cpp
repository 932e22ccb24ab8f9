#include "calendar/astro/Moon.h"

#include <erfa.h>

namespace datecalc::astro {

namespace {
constexpr double kKmPerAu = 149597870.7;
constexpr double kLightSecondsPerKm = 1.0 / 299792.458;
}  // namespace

void MoonApparentIcrsKm(double jd_tt, double out[3]) noexcept {
    double pv[2][3];
    eraMoon98(jd_tt, 0.0, pv);
    const double tau = eraPm(pv[0]) * kKmPerAu * kLightSecondsPerKm / 86400.0;
    eraMoon98(jd_tt - tau, 0.0, pv);
    for (int i = 0; i < 3; ++i) out[i] = pv[0][i] * kKmPerAu;
}

}  // namespace datecalc::astro
