// A long check, run by hand when the engine changes: the calendar decided from estimates
// (calendar/almanac) against the calendar computed from the engine's instants alone, for every lunar
// year and every Gregorian year's term days in a range. Prints each difference and a count; exit
// status 1 when there is any. About ten minutes for 1..9999 on one core.
//
//   build/bench/datecalc_almanac_verify 1 9999        # every year
//   build/bench/datecalc_almanac_verify 1901 2100 7   # every 7th year
#include <cstdio>
#include <cstdlib>

#include "calendar/almanac/ChineseCalendar.h"
#include "calendar/astro/Instants.h"

namespace {

using namespace datecalc;
using namespace datecalc::almanac;

std::int32_t EngineDay(double jdTt) { return almanac::CivilDayOf(astro::JdUtFromTt(jdTt)); }

// The months from the eleventh month of year - 1 to the next, straight from the engine.
struct TSpan {
    std::int32_t Count;
    std::int32_t First[14];
    std::int32_t Month[13];  // negative for the leap month
};

std::int64_t LunationHolding(std::int32_t day, double nearTt) {
    std::int64_t n = astro::LunationAtOrBefore(nearTt);
    while (EngineDay(astro::NewMoonJdTt(n)) > day) --n;
    while (EngineDay(astro::NewMoonJdTt(n + 1)) <= day) ++n;
    return n;
}

TSpan EngineSpan(std::int32_t year) {
    const double a = astro::SolarTermJdTt(year - 1, 23), b = astro::SolarTermJdTt(year, 23);
    const std::int64_t n0 = LunationHolding(EngineDay(a), a), n1 = LunationHolding(EngineDay(b), b);
    TSpan s{};
    s.Count = static_cast<std::int32_t>(n1 - n0);
    for (std::int32_t k = 0; k <= s.Count && k < 14; ++k) s.First[k] = EngineDay(astro::NewMoonJdTt(n0 + k));
    std::int32_t leap = -1;
    for (std::int32_t k = 1; s.Count == 13 && k < 13 && leap < 0; ++k) {
        bool principal = false;
        for (std::int32_t t = 1; t <= 21; t += 2) {
            const std::int32_t d = EngineDay(astro::SolarTermJdTt(year, t));
            principal = principal || (d >= s.First[k] && d < s.First[k + 1]);
        }
        if (!principal) leap = k;
    }
    std::int32_t number = 11;
    for (std::int32_t k = 0; k < s.Count && k < 13; ++k) {
        if (k != leap && k > 0) number = number % 12 + 1;
        s.Month[k] = k == leap ? -number : number;
    }
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s FIRST_YEAR LAST_YEAR [STEP]\n", argv[0]);
        return 2;
    }
    const int first = std::atoi(argv[1]), last = std::atoi(argv[2]), step = argc > 3 ? std::atoi(argv[3]) : 1;
    if (first < 1 || last > almanac::kLastLunarYear || step < 1) return 2;
    int differences = 0;
    for (int y = first; y <= last; y += step) {
        const TLunarYear computed = ComputeLunarYear(y);
        const TSpan a = EngineSpan(y), b = EngineSpan(y + 1);
        std::int32_t firsts[14], month[14], count = 0, k = 0;
        while (a.Month[k] != 1) ++k;
        for (; k < a.Count; ++k, ++count) firsts[count] = a.First[k], month[count] = a.Month[k];
        for (k = 0; b.Month[k] != 1; ++k, ++count) firsts[count] = b.First[k], month[count] = b.Month[k];
        bool same = count == computed.MonthCount && b.First[k] == computed.EndDay;
        for (std::int32_t i = 0; same && i < count; ++i) {
            const TLunarMonth& m = computed.Months[static_cast<std::size_t>(i)];
            same = firsts[i] == m.FirstDay && month[i] == (m.IsLeap ? -m.Month : m.Month);
        }
        if (!same) {
            std::printf("lunar year %d: months differ\n", y);
            ++differences;
        }
        const TTermYear terms = ComputeTermYear(y);
        for (std::int32_t i = 0; i < 24; ++i) {
            if (EngineDay(astro::SolarTermJdTt(y, i)) != terms.Terms[static_cast<std::size_t>(i)].CivilDay) {
                std::printf("year %d term %d: day differs\n", y, i);
                ++differences;
            }
        }
    }
    std::printf("years %d..%d step %d: %d differences\n", first, last, step, differences);
    return differences == 0 ? 0 : 1;
}
