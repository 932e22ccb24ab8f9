#include "calendar/astro/Moon.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "calendar/astro/MoonSeries.h"
#include "calendar/astro/SinCos.h"

namespace datecalc::astro {

namespace {

constexpr double kJ2000 = 2451545.0;
constexpr double kDaysPerJulianCentury = 36525.0;

double Poly4(const double (&c)[5], double t) noexcept { return c[0] + t * (c[1] + t * (c[2] + t * (c[3] + t * c[4]))); }

// Two terms at a time, then the odd one out.
double Sum(std::span<const TMoonTerm> series, double t, std::size_t terms) noexcept {
    const std::size_t n = std::min(terms, series.size());
    TDouble2 sum2 = {0.0, 0.0};
    std::size_t i = 0;
    for (; i + 1 < n; i += 2) {
        const TMoonTerm& a = series[i];
        const TMoonTerm& b = series[i + 1];
        TDouble2 phase = TDouble2{a.Phase[4], b.Phase[4]};
        phase = phase * t + TDouble2{a.Phase[3], b.Phase[3]};
        phase = phase * t + TDouble2{a.Phase[2], b.Phase[2]};
        phase = phase * t + TDouble2{a.Phase[1], b.Phase[1]};
        phase = phase * t + TDouble2{a.Phase[0], b.Phase[0]};
        sum2 += TDouble2{a.A, b.A} * Sin2(phase);
    }
    double sum = sum2[0] + sum2[1];
    if (i < n) sum += series[i].A * Sin(Poly4(series[i].Phase, t));
    return sum;
}

}  // namespace

void MoonGeocentricEclipticJ2000Km(double jd_tt, std::size_t terms, double out[3]) noexcept {
    const double t = (jd_tt - kJ2000) / kDaysPerJulianCentury;
    const double v = Poly4(MoonW1, t) + Sum(MoonLonT0, t, terms) +
                     t * (Sum(MoonLonT1, t, terms) + t * (Sum(MoonLonT2, t, terms) + t * Sum(MoonLonT3, t, terms)));
    const double u = Sum(MoonLatT0, t, terms) + t * (Sum(MoonLatT1, t, terms) + t * Sum(MoonLatT2, t, terms));
    const double r = MoonDistanceScale *
                     (Sum(MoonDistT0, t, terms) +
                      t * (Sum(MoonDistT1, t, terms) + t * (Sum(MoonDistT2, t, terms) + t * Sum(MoonDistT3, t, terms))));
    const double x1 = r * std::cos(v) * std::cos(u);
    const double x2 = r * std::sin(v) * std::cos(u);
    const double x3 = r * std::sin(u);
    // From the ecliptic of date to the J2000 ecliptic (Laskar's P, Q; Chapront & Francou).
    double p = 0, q = 0;
    for (int i = 4; i >= 0; --i) {
        p = (p + MoonEclipticP[i]) * t;
        q = (q + MoonEclipticQ[i]) * t;
    }
    const double ra = 2.0 * std::sqrt(std::max(0.0, 1.0 - p * p - q * q));
    out[0] = (1 - 2 * p * p) * x1 + 2 * p * q * x2 + p * ra * x3;
    out[1] = 2 * p * q * x1 + (1 - 2 * q * q) * x2 - q * ra * x3;
    out[2] = -p * ra * x1 + q * ra * x2 + (1 - 2 * p * p - 2 * q * q) * x3;
}

double MoonApproxDistanceKm(double jd_tt) noexcept {
    const double t = (jd_tt - kJ2000) / kDaysPerJulianCentury;
    return MoonDistanceScale * Sum(MoonDistT0, t, 6);
}

}  // namespace datecalc::astro
