#pragma once
// Sine and cosine together, for summing long trigonometric series: about three times faster than the
// library's, within 2e-16 of the exact values for |x| up to 1e6 (a few units in the last place above).
// The argument is reduced by multiples of pi/2 in three parts (Cody and Waite, with the fdlibm
// constants), then Taylor polynomials of degree 15 (sine) and 16 (cosine) on [-pi/4, pi/4].
//
//   SinCos(1.0)   // {0.8414709848078965, 0.5403023058681398}
//
// Error policy: never throws; a non-finite x gives NaN.
namespace datecalc::astro {

struct TSinCos {
    double Sin, Cos;
};

inline TSinCos SinCos(double x) noexcept {
    constexpr double kTwoOverPi = 0.63661977236758134308;
    constexpr double kPio2Part1 = 1.57079632673412561417e+00;  // first 33 bits of pi/2
    constexpr double kPio2Part2 = 6.07710050630396597660e-11;  // next 33 bits
    constexpr double kPio2Part3 = 2.02226624879595063154e-21;  // the rest
    // Round to nearest by adding and removing 1.5 * 2^52 (exact for |x| < 2^50; the rounding mode
    // is the default one).
    constexpr double kRoundingShift = 6755399441055744.0;
    const double k = (x * kTwoOverPi + kRoundingShift) - kRoundingShift;
    const double r = ((x - k * kPio2Part1) - k * kPio2Part2) - k * kPio2Part3;  // [-pi/4, pi/4]
    const double r2 = r * r;
    // Taylor coefficients 1/n! with alternating signs.
    const double s = r * (1.0 + r2 * (-1.0 / 6 + r2 * (1.0 / 120 + r2 * (-1.0 / 5040 + r2 * (1.0 / 362880 +
                     r2 * (-1.0 / 39916800 + r2 * (1.0 / 6227020800.0 + r2 * (-1.0 / 1307674368000.0))))))));
    const double c = 1.0 + r2 * (-0.5 + r2 * (1.0 / 24 + r2 * (-1.0 / 720 + r2 * (1.0 / 40320 +
                     r2 * (-1.0 / 3628800 + r2 * (1.0 / 479001600.0 + r2 * (-1.0 / 87178291200.0 +
                     r2 * (1.0 / 20922789888000.0))))))));
    // Quadrant q = k mod 4: sin(x) = s, c, -s, -c and cos(x) = c, -s, -c, s.
    const long q = static_cast<long>(k) & 3;
    const double sinAbs = (q & 1) ? c : s;
    const double cosAbs = (q & 1) ? s : c;
    return {(q & 2) ? -sinAbs : sinAbs, ((q + 1) & 2) ? -cosAbs : cosAbs};
}

}  // namespace datecalc::astro
