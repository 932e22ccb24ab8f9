// Writes the frozen reference table of solar-term, new-moon and quarter-moon instants (TT) that tests/astro reads,
// from the Swiss Ephemeris with its DE431-based data files (Debian libswe-dev, swe-standard-data).
// A measuring tool only: built by tools/astro/make_reference.sh, never part of the program or the
// CMake build.
//
// Instants are found by bisection on swe_calc's apparent longitudes of date (default flags: light
// time, aberration, deflection, IAU 2006/Vondrak precession, nutation), to 1e-9 day.
//
// Output lines ("#" lines are comments):
//   T <year> <index 0..23> <jd_tt>    the solar term of the year, index 0 = 285 degrees (小寒)
//   N <lunation> <jd_tt>              new moon, lunation 0 = 2000-01-06
//   Q <lunation> <quarter 1..3> <jd_tt>  the quarter after that new moon: Moon - Sun = 90, 180, 270 degrees
#include <swephexp.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

const int32 kFlags = SEFLG_SWIEPH;

double Longitude(int body, double jd_tt) {
    double x[6];
    char err[AS_MAXCH];
    const int32 got = swe_calc(jd_tt, body, kFlags, x, err);
    if (got < 0 || (got & SEFLG_SWIEPH) == 0) {
        std::fprintf(stderr, "swe_calc: %s\n", err);
        std::exit(1);
    }
    return x[0];
}

double Wrap180(double d) {
    d = std::fmod(d + 180.0, 360.0);
    if (d < 0) d += 360.0;
    return d - 180.0;
}

// Root of f in [a, b] where f(a) < 0 <= f(b), f increasing.
template <class F>
double Bisect(F f, double a, double b) {
    while (b - a > 1e-9) {
        const double m = 0.5 * (a + b);
        (f(m) < 0 ? a : b) = m;
    }
    return 0.5 * (a + b);
}

double SolarTerm(double target, double guess) {
    auto f = [target](double t) { return Wrap180(Longitude(SE_SUN, t) - target); };
    double a = guess - 6, b = guess + 6;
    if (!(f(a) < 0 && f(b) >= 0)) {
        std::fprintf(stderr, "no bracket for term %g near %f\n", target, guess);
        std::exit(1);
    }
    return Bisect(f, a, b);
}

// The instant near guess (within a day) at which Moon - Sun = target degrees.
double Elongation(double target, double guess) {
    auto f = [target](double t) { return Wrap180(Longitude(SE_MOON, t) - Longitude(SE_SUN, t) - target); };
    double a = guess - 1.2, b = guess + 1.2;
    if (!(f(a) < 0 && f(b) >= 0)) {
        std::fprintf(stderr, "no bracket for elongation %g near %f\n", target, guess);
        std::exit(1);
    }
    return Bisect(f, a, b);
}

double NewMoon(double guess) { return Elongation(0.0, guess); }

}  // namespace

int main(int argc, char** argv) {
    const int first = argc > 1 ? std::atoi(argv[1]) : 1600;
    const int last = argc > 2 ? std::atoi(argv[2]) : 2400;
    const int step = argc > 3 ? std::atoi(argv[3]) : 4;
    swe_set_ephe_path(const_cast<char*>("/usr/share/libswe/ephe"));
    char version[AS_MAXCH];
    std::printf("# Solar terms, new moons and quarters in TT (Julian Days), Swiss Ephemeris %s with its DE431-based\n",
                swe_version(version));
    std::printf("# files, apparent geocentric longitudes of date; years %d..%d every %d.\n", first, last, step);
    std::printf("# Written by tools/astro/make_reference.sh; do not edit.\n");
    for (int year = first; year <= last; year += step) {
        const double jan1 = swe_julday(year, 1, 1, 0.0, SE_GREG_CAL);
        for (int i = 0; i < 24; ++i) {
            const double target = std::fmod(285.0 + 15.0 * i, 360.0);
            std::printf("T %d %d %.9f\n", year, i, SolarTerm(target, jan1 + 5.5 + i * 365.2422 / 24));
        }
        // Every new moon in the year, with the quarters of its lunation.
        const double jan1next = swe_julday(year + 1, 1, 1, 0.0, SE_GREG_CAL);
        const long k0 = std::lround(std::floor((jan1 - 2451550.09766) / 29.530588861));
        for (long k = k0 - 1; k <= k0 + 14; ++k) {
            const double t = NewMoon(2451550.09766 + 29.530588861 * static_cast<double>(k));
            if (t < jan1 || t >= jan1next) continue;
            std::printf("N %ld %.9f\n", k, t);
            for (int q = 1; q <= 3; ++q) {
                std::printf("Q %ld %d %.9f\n", k, q, Elongation(90.0 * q, t + q * 29.530588861 / 4));
            }
        }
    }
    swe_close();
    return 0;
}
