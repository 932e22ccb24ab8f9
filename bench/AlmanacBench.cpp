// The computed Chinese calendar against ICU's, over the same spread of dates of 1901-2100: conversions
// once the years are kept, and the first use of a year (its computation, uncached).
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/Cycle.h"
#include "calendar/almanac/ChineseCalendar.h"
#include "calendar/almanac/Festivals.h"

namespace {

using namespace datecalc;

// Every 7th day of 1901-2100.
std::vector<std::int64_t> SpreadOfDays() {
    std::vector<std::int64_t> days;
    for (std::int64_t d = DayNumberFromCivil(1901, 1, 1); d <= DayNumberFromCivil(2100, 12, 31); d += 7) days.push_back(d);
    return days;
}

void BM_AlmanacLunarDateOfDay(benchmark::State& state) {
    const auto days = SpreadOfDays();
    for (const std::int64_t d : days) almanac::LunarDateOfDay(d);  // keep the years
    CycleThrough(state, days, [](std::int64_t day) { benchmark::DoNotOptimize(almanac::LunarDateOfDay(day)); });
}
BENCHMARK(BM_AlmanacLunarDateOfDay);

void BM_AlmanacDayNumberOfLunarDate(benchmark::State& state) {
    const auto dates = SpreadOfLunarDates();
    for (const TLunarDate& d : dates) almanac::DayNumberOfLunarDate(d);
    CycleThrough(state, dates, [](const TLunarDate& date) { benchmark::DoNotOptimize(almanac::DayNumberOfLunarDate(date)); });
}
BENCHMARK(BM_AlmanacDayNumberOfLunarDate);

// Lunar date, the term of the day and its festivals (the full lunar answer without its text).
void BM_AlmanacDayOf(benchmark::State& state) {
    const auto days = SpreadOfDays();
    for (const std::int64_t d : days) almanac::AlmanacDayOf(d);
    CycleThrough(state, days, [](std::int64_t day) { benchmark::DoNotOptimize(almanac::AlmanacDayOf(day)); });
}
BENCHMARK(BM_AlmanacDayOf);

// The first use of a lunar year: its months computed, as the cache does once. Years from the given
// one on, so that near and far years show apart.
void BM_AlmanacFirstUseOfLunarYear(benchmark::State& state) {
    std::vector<std::int32_t> years;
    for (std::int32_t y = 0; y < 100; ++y) years.push_back(static_cast<std::int32_t>(state.range(0)) + y);
    CycleThrough(state, years, [](std::int32_t year) { benchmark::DoNotOptimize(almanac::ComputeLunarYear(year)); });
}
BENCHMARK(BM_AlmanacFirstUseOfLunarYear)->Arg(1)->Arg(1901)->Arg(2001)->Arg(4000)->Arg(9899)->Unit(benchmark::kMicrosecond);

// The first use of a Gregorian year's 24 term days.
void BM_AlmanacFirstUseOfTermYear(benchmark::State& state) {
    std::vector<std::int32_t> years;
    for (std::int32_t y = 0; y < 100; ++y) years.push_back(static_cast<std::int32_t>(state.range(0)) + y);
    CycleThrough(state, years, [](std::int32_t year) { benchmark::DoNotOptimize(almanac::ComputeTermYear(year)); });
}
BENCHMARK(BM_AlmanacFirstUseOfTermYear)->Arg(1901)->Arg(9899)->Unit(benchmark::kMicrosecond);

void BM_IcuLunarDateOfDay(benchmark::State& state) {
    const auto days = SpreadOfDays();
    auto icu = OpenIcuChinese(state);
    if (!icu) return;
    CycleThrough(state, days, [&icu](std::int64_t day) { benchmark::DoNotOptimize(icu->At(day)); });
}
BENCHMARK(BM_IcuLunarDateOfDay);

}  // namespace
