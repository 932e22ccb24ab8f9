#!/usr/bin/env python3
"""Writes calendar/astro/MoonSeries.h: the lunar theory ELP/MPP02 (DE405/DE406 fit), truncated.

Source: J. Chapront & G. Francou, "The lunar theory ELP revisited. Introduction of new planetary
perturbations", A&A 404, 735-742 (2003), and their data files (ftp://cyrano-se.obspm.fr/pub/
2_lunar_solutions/2_elpmpp02/). The numbers are read from the re-tabulation in
github.com/ytliu0/ElpMpp02 (files elp_main.{long,lat,dist}, elp_pert.{long,lat,dist}T{0..3}; its
documentation docs/ElpMpp02.tex gives the layout): main problem rows "i1 i2 i3 i4 A B1..B6" with the
arguments D, F, l, l' (A in radians for longitude and latitude, km for distance); perturbation rows
"i1..i13 A phi0" with the arguments D, F, l, l', Me, Ve, EM, Ma, Ju, Sa, Ur, Ne, zeta (A in radians or km
per century^n, phi0 in radians). Only data are taken, no code.

The main-problem amplitudes are corrected for the DE405/DE406 fit as the theory prescribes:
A~ = A + sum fBj Bj (longitude, latitude), fA A + sum fBj Bj (distance); fA, fBj from the fitted
parameters below. Every series is written as sum of A sin(phase + sum i_k arg_k) (the distance's
main problem is a cosine series: phase pi/2).

Truncation: a term of T^n is kept when |A| * 4^n (its size at 400 years from J2000) reaches the
threshold of its coordinate. Usage: tools/astro/gen_moon.py <dir of the data files> > calendar/astro/MoonSeries.h
"""
import math
import sys

LON_THRESHOLD_ARCSEC = float(sys.argv[2]) if len(sys.argv) > 2 else 0.003
LAT_THRESHOLD_ARCSEC = 0.1
DIST_THRESHOLD_KM = 1.0
TMAX = 4.0

src = sys.argv[1]
ARCSEC = math.pi / (180 * 3600)

# Parameters fitted to DE405/DE406 (Chapront & Francou 2003; ElpMpp02.tex, table 1), arcsec and /cy^n.
Dw1_0, Dw2_0, Dw3_0 = -0.07008, 0.20794, -0.07215
Dw1_1, Dw2_1, Dw3_1 = -0.35106, 0.08017, -0.04317
Dw1_2, Dgam, De = -0.03743, 0.00085, -0.00006
Deart_0, Deart_1, Dperi, Dep = -0.00033, 0.00732, -0.00749, 0.00224
Dw1_3, Dw1_4, Dw2_2, Dw2_3, Dw3_2, Dw3_3 = -0.00018865, -0.00001024, 0.00470602, -0.00025213, -0.00261070, -0.00010712

Bp = [(0.311079095, -0.103837907), (-0.004482398, 0.000668287), (-0.001102485, -0.001298072),
      (0.001056062, -0.000178028), (0.000050928, -0.000037342)]
am, alpha = 0.074801329, 0.002571881
W1_1 = 1732559343.73604 + Dw1_1
W2_1n = 14643420.3171 + Dw2_1
W3_1n = -6967919.5383 + Dw3_1
dnu = 0.55604 + Dw1_1
dgam = -0.08066 + Dgam
dE = 0.01789 + De
dep = -0.12879 + Dep
dnp = -0.0642 + Deart_1
x2 = W2_1n / W1_1
x3 = W3_1n / W1_1
y2 = am * Bp[0][0] + 2 * alpha / 3 * Bp[4][0]  # m (B'21 + 2 alpha/(3m) B'25)
y3 = am * Bp[0][1] + 2 * alpha / 3 * Bp[4][1]
d21 = x2 - y2
d22 = W1_1 * Bp[1][0]
d23 = W1_1 * Bp[2][0]
d24 = W1_1 * Bp[3][0]
d25 = y2 / am
d31 = x3 - y3
d32 = W1_1 * Bp[1][1]
d33 = W1_1 * Bp[2][1]
d34 = W1_1 * Bp[3][1]
d35 = y3 / am
# Gamma, E and e' are dimensionless: their corrections (given in arcsec) enter in radians.
dW2_1 = d21 * Dw1_1 + d25 * Deart_1 + (d22 * Dgam + d23 * De + d24 * Dep) * ARCSEC
dW3_1 = d31 * Dw1_1 + d35 * Deart_1 + (d32 * Dgam + d33 * De + d34 * Dep) * ARCSEC
fA = 1 - 2 * dnu / (3 * W1_1)
fB1 = (dnp - am * dnu) / W1_1
fB2, fB3, fB4 = dgam * ARCSEC, dE * ARCSEC, dep * ARCSEC
fB5 = 2 * alpha / (3 * am * W1_1) * (dnp - am * dnu)


def dms(d, m, s):
    return (d * 3600 + m * 60 + s)


# Mean arguments, arcsec and arcsec/cy^n, powers 0..4 of T (Julian centuries of TDB from J2000).
W1 = [dms(218, 18, 59.95571) + Dw1_0, W1_1, -6.8084 + Dw1_2, 0.006604 + Dw1_3, -0.00003169 + Dw1_4]
W2 = [dms(83, 21, 11.67475) + Dw2_0, W2_1n + dW2_1, -38.2631 + Dw2_2, -0.045047 + Dw2_3, 0.00021301]
W3 = [dms(125, 2, 40.39816) + Dw3_0, W3_1n + dW3_1, 6.359 + Dw3_2, 0.007625 + Dw3_3, -0.00003586]
EA = [dms(100, 27, 59.13885) + Deart_0, 129597742.293 + Deart_1, -0.0202, 9e-6, 1.5e-7]
PERI = [dms(102, 56, 14.45766) + Dperi, 1161.24342, 0.529265, -1.1814e-4, 1.1379e-5]
PLANETS = [
    ("Me", dms(252, 15, 3.216919), 538101628.66888),
    ("Ve", dms(181, 58, 44.758419), 210664136.45777),
    ("EM", dms(100, 27, 59.13885), 129597742.293),
    ("Ma", dms(355, 26, 3.642778), 68905077.65936),
    ("Ju", dms(34, 21, 5.379392), 10925660.57335),
    ("Sa", dms(50, 4, 38.902495), 4399609.33632),
    ("Ur", dms(314, 3, 4.354234), 1542482.57845),
    ("Ne", dms(304, 20, 56.808371), 786547.897),
]
ZETA_RATE = 5028.79695  # zeta = W1 + 5028.79695" T


def sub(a, b):
    return [x - y for x, y in zip(a, b)]


# The 13 arguments as polynomials of degree 4 in T, arcsec.
ARGS = [
    [x + (648000.0 if i == 0 else 0.0) for i, x in enumerate(sub(W1, EA))],  # D = W1 - EA + 180 deg
    sub(W1, W3),  # F
    sub(W1, W2),  # l
    sub(EA, PERI),  # l'
] + [[l0, rate, 0.0, 0.0, 0.0] for _, l0, rate in PLANETS] + [[W1[0], W1[1] + ZETA_RATE, W1[2], W1[3], W1[4]]]


def phase_poly(phase, mult):
    """The phase phase + sum mult_k arg_k as 5 coefficients (radians per century^n), the constant reduced."""
    c = [sum(m * a[n] for m, a in zip(mult, ARGS)) * ARCSEC for n in range(5)]
    c[0] = math.remainder(c[0] + phase, 2 * math.pi)
    return c


def read_rows(name):
    with open(f"{src}/{name}") as f:
        n = int(f.readline())
        rows = [line.split() for line in f if line.strip()]
    assert len(rows) == n, name
    return rows


def main_terms(name, is_distance):
    terms = []
    for r in read_rows(name):
        mult = [int(x) for x in r[:4]] + [0] * 9
        a, b = float(r[4]), [float(x) for x in r[5:11]]
        amp = (fA * a if is_distance else a) + fB1 * b[0] + fB2 * b[1] + fB3 * b[2] + fB4 * b[3] + fB5 * b[4]
        terms.append((amp, math.pi / 2 if is_distance else 0.0, mult))
    return terms


def pert_terms(name):
    return [(float(r[13]), float(r[14]), [int(x) for x in r[:13]]) for r in read_rows(name)]


def select(terms, power, threshold, stats, label):
    kept = sorted((t for t in terms if abs(t[0]) * TMAX ** power >= threshold), key=lambda t: -abs(t[0]))
    dropped = [t for t in terms if abs(t[0]) * TMAX ** power < threshold]
    rms = math.sqrt(sum((t[0] * TMAX ** power) ** 2 / 2 for t in dropped))
    stats.append((label, len(kept), len(terms), rms))
    return kept


stats = []
series = {
    "Lon": [sorted(select(main_terms("elp_main.long", False), 0, LON_THRESHOLD_ARCSEC * ARCSEC, stats, "lon main") +
            select(pert_terms("elp_pert.longT0"), 0, LON_THRESHOLD_ARCSEC * ARCSEC, stats, "lon T0"), key=lambda t: -abs(t[0]))] +
           [select(pert_terms("elp_pert.longT%d" % n), n, LON_THRESHOLD_ARCSEC * ARCSEC, stats, "lon T%d" % n)
            for n in (1, 2, 3)],
    "Lat": [sorted(select(main_terms("elp_main.lat", False), 0, LAT_THRESHOLD_ARCSEC * ARCSEC, stats, "lat main") +
            select(pert_terms("elp_pert.latT0"), 0, LAT_THRESHOLD_ARCSEC * ARCSEC, stats, "lat T0"), key=lambda t: -abs(t[0]))] +
           [select(pert_terms("elp_pert.latT%d" % n), n, LAT_THRESHOLD_ARCSEC * ARCSEC, stats, "lat T%d" % n)
            for n in (1, 2)],
    "Dist": [sorted(select(main_terms("elp_main.dist", True), 0, DIST_THRESHOLD_KM, stats, "dist main") +
             select(pert_terms("elp_pert.distT0"), 0, DIST_THRESHOLD_KM, stats, "dist T0"), key=lambda t: -abs(t[0]))] +
            [select(pert_terms("elp_pert.distT%d" % n), n, DIST_THRESHOLD_KM, stats, "dist T%d" % n)
             for n in (1, 2, 3)],
}

out = sys.stdout
out.write("""#pragma once
// Generated by tools/astro/gen_moon.py: do not edit.
//
// The lunar theory ELP/MPP02 of J. Chapront and G. Francou (A&A 404, 735, 2003), with the constants
// fitted to JPL DE405/DE406, truncated. Source data: the authors' series files
// (ftp://cyrano-se.obspm.fr/pub/2_lunar_solutions/2_elpmpp02/), as re-tabulated in
// github.com/ytliu0/ElpMpp02 (data files only).
//
// Layout: a coordinate is sum over n of T^n * sum of A sin(phase), T in Julian centuries of TDB from
// J2000.0. In the theory the phase is phi0 + sum_k i_k arg_k over the arguments D, F, l, l', Me, Ve,
// EM, Ma, Ju, Sa, Ur, Ne, zeta, each a polynomial in T; here that sum is expanded into one polynomial of
// degree 4 per term (constant reduced to [-pi, pi]). Longitude V (radians, add W1) and latitude U
// (radians) are on the inertial mean ecliptic of date; distance r in km (multiply by
// MoonDistanceScale). Truncation: a T^n term is kept when
// |A| 4^n reaches %g arcsec (longitude), %g arcsec (latitude), %g km (distance). Each list is sorted
// by decreasing |A|, so that a prefix is a coarser series; the main problem and T^0 perturbations
// share the list of power 0.
// Kept / all terms and the estimated rms of the dropped ones at 400 years:
""" % (LON_THRESHOLD_ARCSEC, LAT_THRESHOLD_ARCSEC, DIST_THRESHOLD_KM))
for label, k, n, rms in stats:
    unit = "km" if label.startswith("dist") else "arcsec"
    out.write("//   %-9s %5d / %5d  %.4f %s\n" % (label, k, n, rms if unit == "km" else rms / ARCSEC, unit))
out.write("""namespace datecalc::astro {

struct TMoonTerm {
    double A;
    double Phase[5];  // the phase is Phase[0] + Phase[1] T + ... + Phase[4] T^4, radians
};

// The Moon's mean longitude W1 (radians), a polynomial in T of degree 4.
""")


def poly(name, c):
    out.write("inline constexpr double %s[5] = {%s};\n" % (name, ", ".join(repr(x * ARCSEC) for x in c)))


poly("MoonW1", W1)
out.write("""// Ratio a0(DE405) / a0(ELP) applied to the distance.
inline constexpr double MoonDistanceScale = 384747.961370173 / 384747.980674318;
// Laskar's precession of the ecliptic, as the theory uses it to reach the J2000 ecliptic:
// P, Q = sum over n = 1..5 of coefficient * T^n.
inline constexpr double MoonEclipticP[5] = {0.10180391e-4, 0.47020439e-6, -0.5417367e-9, -0.2507948e-11, 0.463486e-14};
inline constexpr double MoonEclipticQ[5] = {-0.113469002e-3, 0.12372674e-6, 0.1265417e-8, -0.1371808e-11, -0.320334e-14};

""")
for coord, groups in series.items():
    for n, terms in enumerate(groups):
        out.write("inline constexpr TMoonTerm Moon%sT%d[] = {\n" % (coord, n))
        for a, ph, m in terms:
            out.write("    {%r, {%s}},\n" % (a, ", ".join(repr(x) for x in phase_poly(ph, m))))
        if not terms:  # an empty list keeps its place as one zero term
            out.write("    {0.0, {0.0, 0.0, 0.0, 0.0, 0.0}},\n")
        out.write("};\n")
out.write("\n}  // namespace datecalc::astro\n")
for label, k, n, rms in stats:
    print("%-9s %5d / %5d  rms %.4g" % (label, k, n, rms if label.startswith("dist") else rms / ARCSEC), file=sys.stderr)
