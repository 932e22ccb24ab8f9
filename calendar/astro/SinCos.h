#pragma once
// Sine and cosine for summing long trigonometric series: about twice as fast as the library's, within
// 3e-16 of the exact values for |x| up to 1e6 (a few units in the last place above).
// The argument is reduced by multiples of pi/2 in three parts (Cody and Waite, with the fdlibm
// constants), then Taylor polynomials of degree 15 (sine) and 16 (cosine) on [-pi/4, pi/4].
//
// Sin alone reduces by multiples of pi instead and needs one polynomial (degree 21 on [-pi/2, pi/2]).
// Sin2 and SinCos2 do the same on two lanes at once (the series sums use them, two terms a step).
//
//   SinCos(1.0)   // {0.8414709848078965, 0.5403023058681398}
//   Sin(1.0)      // 0.8414709848078965
//   Sin2(TDouble2{1.0, 2.0})   // {0.8414709848078965, 0.9092974268256817}
//
// Error policy: never throws; a non-finite x gives NaN.
#include <bit>
#include <cstdint>

namespace datecalc::astro {

namespace sincos_detail {

// Reduction by multiples of pi/2 (or pi), in three parts: Cody and Waite with the fdlibm constants.
constexpr double kTwoOverPi = 0.63661977236758134308;
constexpr double kPio2Part1 = 1.57079632673412561417e+00;  // first 33 bits of pi/2
constexpr double kPio2Part2 = 6.07710050630396597660e-11;  // next 33 bits
constexpr double kPio2Part3 = 2.02226624879595063154e-21;  // the rest
// Round to nearest by adding and removing 1.5 * 2^52 (exact for |x| < 2^50; the rounding mode is
// the default one). The low bits of the shifted value's mantissa are those of k.
constexpr double kRoundingShift = 6755399441055744.0;

// The functions below take a double or a TDouble2 (the same operations on each lane).

// x - k * step, step being pi/2 (scale 1) or pi (scale 2); doubling a part is exact.
template <class T>
T Reduced(T x, T k, double scale) noexcept {
    return ((x - k * (scale * kPio2Part1)) - k * (scale * kPio2Part2)) - k * (scale * kPio2Part3);
}

// Taylor polynomials, coefficients 1/n! with alternating signs, of r on [-pi/4, pi/4] (r2 = r * r).
template <class T>
T SinDegree15(T r, T r2) noexcept {
    return r * (1.0 + r2 * (-1.0 / 6 + r2 * (1.0 / 120 + r2 * (-1.0 / 5040 + r2 * (1.0 / 362880 +
           r2 * (-1.0 / 39916800 + r2 * (1.0 / 6227020800.0 + r2 * (-1.0 / 1307674368000.0))))))));
}

template <class T>
T CosDegree16(T r2) noexcept {
    return 1.0 + r2 * (-0.5 + r2 * (1.0 / 24 + r2 * (-1.0 / 720 + r2 * (1.0 / 40320 +
           r2 * (-1.0 / 3628800 + r2 * (1.0 / 479001600.0 + r2 * (-1.0 / 87178291200.0 +
           r2 * (1.0 / 20922789888000.0))))))));
}

// The same for the sine on [-pi/2, pi/2].
template <class T>
T SinDegree21(T r, T r2) noexcept {
    return r * (1.0 + r2 * (-1.0 / 6 + r2 * (1.0 / 120 + r2 * (-1.0 / 5040 + r2 * (1.0 / 362880 +
           r2 * (-1.0 / 39916800 + r2 * (1.0 / 6227020800.0 + r2 * (-1.0 / 1307674368000.0 +
           r2 * (1.0 / 355687428096000.0 + r2 * (-1.0 / 121645100408832000.0 +
           r2 * (1.0 / 51090942171709440000.0)))))))))));
}

}  // namespace sincos_detail

struct TSinCos {
    double Sin, Cos;
};

inline TSinCos SinCos(double x) noexcept {
    using namespace sincos_detail;
    const double shifted = x * kTwoOverPi + kRoundingShift;
    const double k = shifted - kRoundingShift;
    const double r = Reduced(x, k, 1.0);  // [-pi/4, pi/4]
    const double r2 = r * r;
    const double s = SinDegree15(r, r2);
    const double c = CosDegree16(r2);
    // Quadrant q = k mod 4: sin(x) = s, c, -s, -c and cos(x) = c, -s, -c, s.
    const std::uint64_t q = std::bit_cast<std::uint64_t>(shifted) & 3u;
    const double sinAbs = (q & 1) ? c : s;
    const double cosAbs = (q & 1) ? s : c;
    return {(q & 2) ? -sinAbs : sinAbs, ((q + 1) & 2) ? -cosAbs : cosAbs};
}

inline double Sin(double x) noexcept {
    using namespace sincos_detail;
    // Multiples of pi: the low bit of the shifted value's mantissa is the parity of k.
    const double shifted = x * (kTwoOverPi / 2) + kRoundingShift;
    const double k = shifted - kRoundingShift;
    const double r = Reduced(x, k, 2.0);  // [-pi/2, pi/2]
    const double s = SinDegree21(r, r * r);
    // sin(x) = (-1)^k sin(r): flip the sign bit when k is odd.
    const std::uint64_t flip = (std::bit_cast<std::uint64_t>(shifted) & 1u) << 63;
    return std::bit_cast<double>(std::bit_cast<std::uint64_t>(s) ^ flip);
}

// Two lanes at once, with the GCC and Clang vector extension (SSE2 on x86-64): the same operations
// as Sin and SinCos, lane by lane.
using TDouble2 = double __attribute__((vector_size(16)));
using TBits2 = std::uint64_t __attribute__((vector_size(16)));

inline TDouble2 Sin2(TDouble2 x) noexcept {
    using namespace sincos_detail;
    const TDouble2 shifted = x * (kTwoOverPi / 2) + kRoundingShift;
    const TDouble2 k = shifted - kRoundingShift;
    const TDouble2 r = Reduced(x, k, 2.0);
    const TDouble2 s = SinDegree21(r, r * r);
    const TBits2 flip = (std::bit_cast<TBits2>(shifted) & 1u) << 63;
    return std::bit_cast<TDouble2>(std::bit_cast<TBits2>(s) ^ flip);
}

struct TSinCos2 {
    TDouble2 Sin, Cos;
};

inline TSinCos2 SinCos2(TDouble2 x) noexcept {
    using namespace sincos_detail;
    const TDouble2 shifted = x * kTwoOverPi + kRoundingShift;
    const TDouble2 k = shifted - kRoundingShift;
    const TDouble2 r = Reduced(x, k, 1.0);
    const TDouble2 r2 = r * r;
    const TDouble2 s = SinDegree15(r, r2);
    const TDouble2 c = CosDegree16(r2);
    const TBits2 q = std::bit_cast<TBits2>(shifted);
    const TBits2 odd = -(q & 1u);  // all ones where k is odd: sine and cosine trade places
    const TBits2 sBits = std::bit_cast<TBits2>(s), cBits = std::bit_cast<TBits2>(c);
    const TBits2 sinAbs = (cBits & odd) | (sBits & ~odd);
    const TBits2 cosAbs = (sBits & odd) | (cBits & ~odd);
    return {std::bit_cast<TDouble2>(sinAbs ^ ((q & 2u) << 62)), std::bit_cast<TDouble2>(cosAbs ^ (((q + 1u) & 2u) << 62))};
}

}  // namespace datecalc::astro
