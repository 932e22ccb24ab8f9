#include "calendar/astro/Earth.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "calendar/astro/EarthSeries.h"

namespace datecalc::astro {

namespace {

constexpr double kJ2000 = 2451545.0;
constexpr double kDaysPerJulianYear = 365.25;
// The velocity serves the light time (0.0001 au) and the rate of a first guess: the largest terms
// give it to better than 1e-4.
constexpr std::size_t kVelocityTerms = 16;

struct TSums {
    double X = 0, Y = 0, Z = 0, DX = 0, DY = 0, DZ = 0;  // d/dt per year
};

// Adds t^power times the x, y series (the first `terms` frequencies; the first `rateTerms` in the
// derivative).
void AddXY(std::span<const TEarthFrequency> series, int power, double t, std::size_t terms, std::size_t rateTerms,
           TSums& s) noexcept {
    const std::size_t n = std::min(terms, series.size());
    const std::size_t nr = std::min(rateTerms, n);
    double x = 0, y = 0, dx = 0, dy = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const TEarthFrequency& f = series[i];
        const double c = std::cos(f.C * t);
        const double sn = std::sin(f.C * t);
        x += f.XC * c + f.XS * sn;
        y += f.YC * c + f.YS * sn;
        if (i < nr) {
            dx += f.C * (f.XS * c - f.XC * sn);
            dy += f.C * (f.YS * c - f.YC * sn);
        }
    }
    // d/dt (t^k S) = k t^(k-1) S + t^k S'
    const double tk = power == 0 ? 1.0 : power == 1 ? t : t * t;
    const double dtk = power == 0 ? 0.0 : power == 1 ? 1.0 : 2.0 * t;
    s.X += tk * x;
    s.Y += tk * y;
    s.DX += dtk * x + tk * dx;
    s.DY += dtk * y + tk * dy;
}

void AddZ(std::span<const TEarthTerm> series, int power, double t, TSums& s) noexcept {
    double z = 0, dz = 0;
    for (const TEarthTerm& term : series) {
        const double p = term.B + term.C * t;
        z += term.A * std::cos(p);
        dz -= term.A * term.C * std::sin(p);
    }
    const double tk = power == 0 ? 1.0 : power == 1 ? t : t * t;
    const double dtk = power == 0 ? 0.0 : power == 1 ? 1.0 : 2.0 * t;
    s.Z += tk * z;
    s.DZ += dtk * z + tk * dz;
}

void Rotate(const double (&r)[3][3], double x, double y, double z, double out[3]) noexcept {
    for (int i = 0; i < 3; ++i) out[i] = r[i][0] * x + r[i][1] * y + r[i][2] * z;
}

}  // namespace

void EarthHeliocentric(double jd_tt, std::size_t terms, double pos[3], double vel[3]) noexcept {
    const double t = (jd_tt - kJ2000) / kDaysPerJulianYear;
    const std::size_t rateTerms = std::min(terms, kVelocityTerms);
    TSums s;
    AddXY(EarthXY0, 0, t, terms, rateTerms, s);
    AddXY(EarthXY1, 1, t, terms, rateTerms, s);
    AddXY(EarthXY2, 2, t, terms, rateTerms, s);
    AddZ(EarthZ0, 0, t, s);
    AddZ(EarthZ1, 1, t, s);
    AddZ(EarthZ2, 2, t, s);
    Rotate(EarthSeriesToBcrs, s.X, s.Y, s.Z, pos);
    Rotate(EarthSeriesToBcrs, s.DX / kDaysPerJulianYear, s.DY / kDaysPerJulianYear, s.DZ / kDaysPerJulianYear, vel);
}

}  // namespace datecalc::astro
