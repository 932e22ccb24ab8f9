#include "calendar/almanac/Estimates.h"

#include <cmath>
#include <numbers>

#include "core/DateTime.h"

namespace datecalc::almanac {
namespace {

constexpr double kDeg = std::numbers::pi / 180.0;
constexpr double kJ2000 = 2'451'545.0;

// --- new moons: Meeus, chapter 49 ---------------------------------------------------------------

// Periodic terms of a new moon, in days: coefficient, power of E, multipliers of M, M', F, Omega.
struct TNewMoonTerm {
    double Coefficient;
    std::int8_t EPower, M, Mp, F, Omega;
};
constexpr TNewMoonTerm kNewMoonTerms[] = {
    {-0.40720, 0, 0, 1, 0, 0}, {0.17241, 1, 1, 0, 0, 0},   {0.01608, 0, 0, 2, 0, 0},   {0.01039, 0, 0, 0, 2, 0},
    {0.00739, 1, -1, 1, 0, 0}, {-0.00514, 1, 1, 1, 0, 0},  {0.00208, 2, 2, 0, 0, 0},   {-0.00111, 0, 0, 1, -2, 0},
    {-0.00057, 0, 0, 1, 2, 0}, {0.00056, 1, 1, 2, 0, 0},   {-0.00042, 0, 0, 3, 0, 0},  {0.00042, 1, 1, 0, 2, 0},
    {0.00038, 1, 1, 0, -2, 0}, {-0.00024, 1, -1, 2, 0, 0}, {-0.00017, 0, 0, 0, 0, 1},  {-0.00007, 0, 2, 1, 0, 0},
    {0.00004, 0, 0, 2, -2, 0}, {0.00004, 0, 3, 0, 0, 0},   {0.00003, 0, 1, 1, -2, 0},  {0.00003, 0, 0, 2, 2, 0},
    {-0.00003, 0, 1, 1, 2, 0}, {0.00003, 0, -1, 1, 2, 0},  {-0.00002, 0, -1, 1, -2, 0}, {-0.00002, 0, 1, 3, 0, 0},
    {0.00002, 0, 0, 4, 0, 0},
};

// Planetary arguments A1..A14: degrees at k = 0, degrees per lunation, coefficient in days.
struct TPlanetaryTerm {
    double Base, PerLunation, Coefficient;
};
constexpr TPlanetaryTerm kPlanetaryTerms[] = {
    {299.77, 0.107408, 0.000325}, {251.88, 0.016321, 0.000165}, {251.83, 26.651886, 0.000164},
    {349.42, 36.412478, 0.000126}, {84.66, 18.206239, 0.000110},  {141.74, 53.303771, 0.000062},
    {207.14, 2.453732, 0.000060},  {154.84, 7.306860, 0.000056},  {34.52, 27.261239, 0.000047},
    {207.19, 0.121824, 0.000042},  {291.34, 1.844379, 0.000040},  {161.72, 24.198154, 0.000037},
    {239.56, 25.513099, 0.000035}, {331.55, 3.592518, 0.000023},
};

// --- the Sun: VSOP87D Earth longitude, truncated (Meeus, appendix III) ---------------------------

// A * cos(B + C * tau), A in 1e-8 rad, tau in Julian millennia from J2000.
struct TVsopTerm {
    double A, B, C;
};
constexpr TVsopTerm kL0[] = {
    {175347046, 0, 0},           {3341656, 4.6692568, 6283.0758500}, {34894, 4.62610, 12566.15170},
    {3497, 2.7441, 5753.3849},   {3418, 2.8289, 3.5231},             {3136, 3.6277, 77713.7715},
    {2676, 4.4181, 7860.4194},   {2343, 6.1352, 3930.2097},          {1324, 0.7425, 11506.7698},
    {1273, 2.0371, 529.6910},    {1199, 1.1096, 1577.3435},          {990, 5.233, 5884.927},
    {902, 2.045, 26.298},        {857, 3.508, 398.149},              {780, 1.179, 5223.694},
    {753, 2.533, 5507.553},      {505, 4.583, 18849.228},            {492, 4.205, 775.523},
    {357, 2.920, 0.067},         {317, 5.849, 11790.629},            {284, 1.899, 796.298},
    {271, 0.315, 10977.079},     {243, 0.345, 5486.778},             {206, 4.806, 2544.314},
    {205, 1.869, 5573.143},      {202, 2.458, 6069.777},             {156, 0.833, 213.299},
    {132, 3.411, 2942.463},      {126, 1.083, 20.775},               {115, 0.645, 0.980},
    {103, 0.636, 4694.003},      {102, 0.976, 15720.839},            {102, 4.267, 7.114},
    {99, 6.21, 2146.17},         {98, 0.68, 155.42},                 {86, 5.98, 161000.69},
    {85, 1.30, 6275.96},         {85, 3.67, 71430.70},               {80, 1.81, 17260.15},
    {79, 3.04, 12036.46},        {75, 1.76, 5088.63},                {74, 3.50, 3154.69},
    {74, 4.68, 801.82},          {70, 0.83, 9437.76},                {62, 3.98, 8827.39},
    {61, 1.82, 7084.90},         {57, 2.78, 6286.60},                {56, 4.39, 14143.50},
    {56, 3.47, 6279.55},         {52, 0.19, 12139.55},               {52, 1.33, 1748.02},
    {51, 0.28, 5856.48},         {49, 0.49, 1194.45},                {41, 5.37, 8429.24},
    {41, 2.40, 19651.05},        {39, 6.17, 10447.39},               {37, 6.04, 10213.29},
    {37, 2.57, 1059.38},         {36, 1.71, 2352.87},                {36, 1.78, 6812.77},
    {33, 0.59, 17789.85},        {30, 0.44, 83996.85},               {30, 2.74, 1349.87},
    {25, 3.16, 4690.48},
};
constexpr TVsopTerm kL1[] = {
    {628331966747, 0, 0},     {206059, 2.678235, 6283.07585}, {4303, 2.6351, 12566.1517}, {425, 1.590, 3.523},
    {119, 5.796, 26.298},     {109, 2.966, 1577.344},         {93, 2.59, 18849.23},       {72, 1.14, 529.69},
    {68, 1.87, 398.15},       {67, 4.41, 5507.55},            {59, 2.89, 5223.69},        {56, 2.17, 155.42},
    {45, 0.40, 796.30},       {36, 0.47, 775.52},             {29, 2.65, 7.11},           {21, 5.34, 0.98},
    {19, 1.85, 5486.78},      {19, 4.97, 213.30},             {17, 2.99, 6275.96},        {16, 0.03, 2544.31},
    {16, 1.43, 2146.17},      {15, 1.21, 10977.08},           {12, 2.83, 1748.02},        {12, 3.26, 5088.63},
    {12, 5.27, 1194.45},      {12, 2.08, 4694.00},            {11, 0.77, 553.57},         {10, 1.30, 6286.60},
    {10, 4.24, 1349.87},      {9, 2.70, 242.73},              {9, 5.64, 951.72},          {8, 5.30, 2352.87},
    {6, 2.65, 9437.76},       {6, 4.67, 4690.48},
};
constexpr TVsopTerm kL2[] = {
    {52919, 0, 0},        {8720, 1.0721, 6283.0758}, {309, 0.867, 12566.152}, {27, 0.05, 3.52},
    {16, 5.19, 26.30},    {16, 3.68, 155.42},        {10, 0.76, 18849.23},    {9, 2.06, 77713.77},
    {7, 0.83, 775.52},    {5, 4.66, 1577.34},        {4, 1.03, 7.11},         {4, 3.44, 5573.14},
    {3, 5.14, 796.30},    {3, 6.05, 5507.55},        {3, 1.19, 242.73},       {3, 6.12, 529.69},
    {3, 0.31, 398.15},    {3, 2.28, 553.57},         {2, 4.38, 5223.69},      {2, 3.75, 0.98},
};
constexpr TVsopTerm kL3[] = {{289, 5.844, 6283.076}, {35, 0, 0},          {17, 5.49, 12566.15}, {3, 5.20, 155.42},
                             {1, 4.72, 3.52},        {1, 5.30, 18849.23}, {1, 5.97, 242.73}};
constexpr TVsopTerm kL4[] = {{114, 3.142, 0}, {8, 4.13, 6283.08}, {1, 3.84, 12566.15}};
constexpr TVsopTerm kL5[] = {{1, 3.14, 0}};

template <std::size_t N>
double SumSeries(const TVsopTerm (&terms)[N], double tau) noexcept {
    double sum = 0;
    for (const TVsopTerm& t : terms) sum += t.A * std::cos(t.B + t.C * tau);
    return sum;
}

double Wrap180(double deg) noexcept { return deg - 360.0 * std::floor((deg + 180.0) / 360.0); }

}  // namespace

double NewMoonEstimateJdTt(std::int64_t lunation) noexcept {
    const auto k = static_cast<double>(lunation);
    const double t = k / 1236.85;  // Julian centuries from J2000
    const double t2 = t * t, t3 = t2 * t, t4 = t3 * t;
    double jde = 2'451'550.09766 + 29.530588861 * k + 0.00015437 * t2 - 0.000000150 * t3 + 0.00000000073 * t4;
    const double e = 1.0 - 0.002516 * t - 0.0000074 * t2;
    const double m = (2.5534 + 29.10535670 * k - 0.0000014 * t2 - 0.00000011 * t3) * kDeg;
    const double mp = (201.5643 + 385.81693528 * k + 0.0107582 * t2 + 0.00001238 * t3 - 0.000000058 * t4) * kDeg;
    const double f = (160.7108 + 390.67050284 * k - 0.0016118 * t2 - 0.00000227 * t3 + 0.000000011 * t4) * kDeg;
    const double omega = (124.7746 - 1.56375588 * k + 0.0020672 * t2 + 0.00000215 * t3) * kDeg;
    for (const TNewMoonTerm& term : kNewMoonTerms) {
        const double factor = term.EPower == 0 ? 1.0 : term.EPower == 1 ? e : e * e;
        jde += term.Coefficient * factor * std::sin(term.M * m + term.Mp * mp + term.F * f + term.Omega * omega);
    }
    for (std::size_t i = 0; i < std::size(kPlanetaryTerms); ++i) {
        const TPlanetaryTerm& term = kPlanetaryTerms[i];
        const double a = term.Base + term.PerLunation * k - (i == 0 ? 0.009173 * t2 : 0.0);
        jde += term.Coefficient * std::sin(a * kDeg);
    }
    return jde;
}

std::int64_t LunationEstimateAtOrBefore(double jd_tt) noexcept {
    if (!std::isfinite(jd_tt)) return 0;
    auto n = static_cast<std::int64_t>(std::floor((jd_tt - 2'451'550.09766) / 29.530588861));
    while (NewMoonEstimateJdTt(n) > jd_tt) --n;
    while (NewMoonEstimateJdTt(n + 1) <= jd_tt) ++n;
    return n;
}

namespace {

// The Sun's apparent longitude of date from its mean longitude and the equation of the centre
// (Meeus, Astronomical Algorithms, ch. 25, low accuracy), degrees.
double LowAccuracySunLongitudeDeg(double jd_tt) noexcept {
    const double t = (jd_tt - kJ2000) / 36'525.0;
    const double l0 = 280.46646 + t * (36000.76983 + t * 0.0003032);
    const double m = (357.52911 + t * (35999.05029 - t * 0.0001537)) * kDeg;
    const double c = (1.914602 - t * (0.004817 + t * 0.000014)) * std::sin(m) +
                     (0.019993 - 0.000101 * t) * std::sin(2 * m) + 0.000289 * std::sin(3 * m);
    const double omega = (125.04 - 1934.136 * t) * kDeg;
    return l0 + c - 0.00569 - 0.00478 * std::sin(omega);
}

}  // namespace

double SunLongitudeEstimateDeg(double jd_tt) noexcept {
    const double tau = (jd_tt - kJ2000) / 365'250.0;
    const double l = (SumSeries(kL0, tau) +
                      tau * (SumSeries(kL1, tau) +
                             tau * (SumSeries(kL2, tau) +
                                    tau * (SumSeries(kL3, tau) + tau * (SumSeries(kL4, tau) + tau * SumSeries(kL5, tau)))))) *
                     1e-8;
    const double t = 10.0 * tau;  // Julian centuries
    double lon = l / kDeg + 180.0;
    // FK5 frame correction, -0.09033".
    lon -= 0.09033 / 3600.0;
    // Nutation in longitude (the four largest IAU 1980 terms) and annual aberration.
    const double omega = (125.04452 - 1934.136261 * t) * kDeg;
    const double sunMean = (280.4665 + 36000.7698 * t) * kDeg;
    const double moonMean = (218.3165 + 481267.8813 * t) * kDeg;
    const double nutation =
        -17.20 * std::sin(omega) - 1.32 * std::sin(2 * sunMean) - 0.23 * std::sin(2 * moonMean) + 0.21 * std::sin(2 * omega);
    lon += (nutation - 20.4898) / 3600.0;
    return lon - 360.0 * std::floor(lon / 360.0);
}

double SolarTermEstimateJdTt(std::int32_t gregorianYear, std::int32_t index) noexcept {
    // The mean date: 小寒 about 5.5 January, then one term every 365.2422 / 24 days.
    const double jan1 = 2'415'018.5 + static_cast<double>(DayNumberFromCivil(gregorianYear, 1, 1));
    const double target = 285.0 + 15.0 * index;
    double jd = jan1 + 4.5 + index * (365.2422 / 24.0);
    // The Sun's daily motion from its mean anomaly (0.9856° a day, 1.7 % more at perihelion).
    const auto degPerDay = [](double at) {
        const double meanAnomaly = (357.5291 + 0.98560028 * (at - kJ2000)) * kDeg;
        return 0.98560028 * (1.0 + 2.0 * 0.0167 * std::cos(meanAnomaly));
    };
    // First on the Sun's low-accuracy longitude (Meeus, ch. 25: the equation of the centre, about
    // 0.01° near the present), which costs a few sines: within a quarter of an hour.
    for (int i = 0; i < 3; ++i) jd += Wrap180(target - LowAccuracySunLongitudeDeg(jd)) / degPerDay(jd);
    // Then Newton steps on the series: each leaves about a thousandth of the error, so after a step
    // under 0.01 day (usually the first) less than a second is left.
    for (int i = 0; i < 5; ++i) {
        const double step = Wrap180(target - SunLongitudeEstimateDeg(jd)) / degPerDay(jd);
        jd += step;
        if (std::abs(step) < 1e-2) break;
    }
    return jd;
}

double TermMarginDays(double jd_tt) noexcept {
    const double t = (jd_tt - kJ2000) / 36'525.0;
    return (4.0 + 0.08 * t * t) / 1440.0;  // minutes, t in centuries from 2000
}

double NewMoonMarginDays(double jd_tt) noexcept {
    const double t = (jd_tt - kJ2000) / 36'525.0;
    return (2.0 + 0.015 * t * t) / 1440.0;
}

}  // namespace datecalc::almanac
