#include "calendar/astro/Earth.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "calendar/astro/EarthSeries.h"
#include "calendar/astro/SinCos.h"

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
// derivative). The sums run two frequencies at a time, as lanes of TDouble2.
void AddXY(std::span<const TEarthFrequency> series, int power, double t, std::size_t terms, std::size_t rateTerms,
           TSums& s) noexcept {
    const std::size_t n = std::min(terms, series.size());
    const std::size_t nr = std::min(rateTerms, n);
    TDouble2 x2 = {0.0, 0.0}, y2 = {0.0, 0.0}, dx2 = {0.0, 0.0}, dy2 = {0.0, 0.0};
    std::size_t i = 0;
    for (; i + 1 < n; i += 2) {
        const TEarthFrequency& a = series[i];
        const TEarthFrequency& b = series[i + 1];
        const TDouble2 c = {a.C, b.C};
        const TSinCos2 sc = SinCos2(c * t);
        const TDouble2 xc = {a.XC, b.XC}, xs = {a.XS, b.XS}, yc = {a.YC, b.YC}, ys = {a.YS, b.YS};
        x2 += xc * sc.Cos + xs * sc.Sin;
        y2 += yc * sc.Cos + ys * sc.Sin;
        if (i + 1 < nr) {
            dx2 += c * (xs * sc.Cos - xc * sc.Sin);
            dy2 += c * (ys * sc.Cos - yc * sc.Sin);
        }
    }
    double x = x2[0] + x2[1], y = y2[0] + y2[1], dx = dx2[0] + dx2[1], dy = dy2[0] + dy2[1];
    for (; i < n; ++i) {
        const TEarthFrequency& f = series[i];
        const TSinCos sc = SinCos(f.C * t);
        x += f.XC * sc.Cos + f.XS * sc.Sin;
        y += f.YC * sc.Cos + f.YS * sc.Sin;
        if (i < nr) {
            dx += f.C * (f.XS * sc.Cos - f.XC * sc.Sin);
            dy += f.C * (f.YS * sc.Cos - f.YC * sc.Sin);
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
