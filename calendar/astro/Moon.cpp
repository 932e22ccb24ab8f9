#include "calendar/astro/Moon.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "calendar/astro/MoonSeries.h"

namespace datecalc::astro {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kJ2000 = 2451545.0;
constexpr double kDaysPerJulianCentury = 36525.0;
constexpr int kArgCount = 13;

double Poly4(const double (&c)[5], double t) noexcept { return c[0] + t * (c[1] + t * (c[2] + t * (c[3] + t * c[4]))); }

// The 13 arguments D, F, l, l', Me, Ve, EM, Ma, Ju, Sa, Ur, Ne, zeta (radians) and W1.
struct TArgs {
    double Arg[kArgCount];
    double W1;
};

TArgs Arguments(double t) noexcept {
    TArgs a{};
    a.W1 = Poly4(MoonArgW1, t);
    const double w2 = Poly4(MoonArgW2, t);
    const double w3 = Poly4(MoonArgW3, t);
    const double ea = Poly4(MoonArgEa, t);
    const double peri = Poly4(MoonArgPeri, t);
    a.Arg[0] = a.W1 - ea + kPi;  // D
    a.Arg[1] = a.W1 - w3;        // F
    a.Arg[2] = a.W1 - w2;        // l
    a.Arg[3] = ea - peri;        // l'
    for (int i = 0; i < 8; ++i) a.Arg[4 + i] = MoonArgPlanets[i][0] + MoonArgPlanets[i][1] * t;
    a.Arg[12] = a.W1 + MoonArgZetaRate * t;  // zeta
    // Reduce to a few turns so the sums of multiples stay exact in double precision.
    for (double& x : a.Arg) x = std::remainder(x, 2.0 * kPi);
    return a;
}

double Sum(std::span<const TMoonTerm> series, const TArgs& a, std::size_t terms) noexcept {
    const std::size_t n = std::min(terms, series.size());
    double sum = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const TMoonTerm& term = series[i];
        double phase = term.Phase;
        for (int k = 0; k < kArgCount; ++k) phase += term.Mult[k] * a.Arg[k];
        sum += term.A * std::sin(phase);
    }
    return sum;
}

}  // namespace

void MoonGeocentricEclipticJ2000Km(double jd_tt, std::size_t terms, double out[3]) noexcept {
    const double t = (jd_tt - kJ2000) / kDaysPerJulianCentury;
    const TArgs a = Arguments(t);
    const double v = a.W1 + Sum(MoonLonT0, a, terms) +
                     t * (Sum(MoonLonT1, a, terms) + t * (Sum(MoonLonT2, a, terms) + t * Sum(MoonLonT3, a, terms)));
    const double u = Sum(MoonLatT0, a, terms) + t * (Sum(MoonLatT1, a, terms) + t * Sum(MoonLatT2, a, terms));
    const double r = MoonDistanceScale *
                     (Sum(MoonDistT0, a, terms) +
                      t * (Sum(MoonDistT1, a, terms) + t * (Sum(MoonDistT2, a, terms) + t * Sum(MoonDistT3, a, terms))));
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
    const TArgs a = Arguments(t);
    return MoonDistanceScale * Sum(MoonDistT0, a, 6);
}

}  // namespace datecalc::astro
