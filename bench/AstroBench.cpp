// The astronomical engine: what a year of the Chinese calendar costs when first used (its 24 solar
// terms and 13 new moons), and single instants.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "calendar/astro/Instants.h"

namespace {

using namespace datecalc::astro;

// Years 1901..2100 in turn, so each iteration computes a year not seen before.
std::int32_t NextYear(std::int32_t& year) {
    year = year >= 2100 ? 1901 : year + 1;
    return year;
}

void BM_AstroYear(benchmark::State& state) {
    std::int32_t year = 1900;
    for (auto _ : state) {
        const std::int32_t y = NextYear(year);
        for (std::int32_t i = 0; i < kSolarTermCount; ++i) benchmark::DoNotOptimize(SolarTermJdTt(y, i));
        const std::int64_t first = LunationAtOrBefore(SolarTermJdTt(y - 1, kSolarTermCount - 1));
        for (std::int64_t k = first; k < first + 13; ++k) benchmark::DoNotOptimize(NewMoonJdTt(k));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AstroYear)->Unit(benchmark::kMicrosecond);

void BM_SolarTerm(benchmark::State& state) {
    std::int32_t year = 1900, index = 0;
    for (auto _ : state) {
        if (++index == kSolarTermCount) index = 0;
        benchmark::DoNotOptimize(SolarTermJdTt(index == 0 ? NextYear(year) : year, index));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SolarTerm)->Unit(benchmark::kMicrosecond);

void BM_NewMoon(benchmark::State& state) {
    std::int64_t k = -1200;
    for (auto _ : state) {
        benchmark::DoNotOptimize(NewMoonJdTt(k));
        k = k >= 1200 ? -1200 : k + 1;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_NewMoon)->Unit(benchmark::kMicrosecond);

void BM_LunationAtOrBefore(benchmark::State& state) {
    double jd = 2415020.5;
    for (auto _ : state) {
        benchmark::DoNotOptimize(LunationAtOrBefore(jd));
        jd = jd > 2488069.5 ? 2415020.5 : jd + 37.3;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LunationAtOrBefore)->Unit(benchmark::kMicrosecond);

}  // namespace
