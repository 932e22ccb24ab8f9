// The lunar conversions against ICU's Chinese calendar, over the same spread of dates.
#include <benchmark/benchmark.h>

#include <vector>

#include "app/Params.h"
#include "bench/Cycle.h"
#include "calendar/lunar/LunarToSolar.h"
#include "calendar/lunar/SolarToLunar.h"

namespace {

using namespace datecalc;

// Every 7th day of 1901-2050, so successive calls touch different months and years.
std::vector<TDateTime> SpreadOfDays() {
    std::vector<TDateTime> days;
    for (double d = MakeDate(1901, 1, 1); d <= MakeDate(2050, 12, 31); d += 7) days.push_back(d);
    return days;
}

void BM_SolarToLunarCode(benchmark::State& state) {
    CycleThrough(state, SpreadOfDays(), [](TDateTime day) { benchmark::DoNotOptimize(SolarToLunarCode(day)); });
}
BENCHMARK(BM_SolarToLunarCode);

void BM_SolarToLunarText(benchmark::State& state) {
    TText out;
    CycleThrough(state, SpreadOfDays(), [&out](TDateTime day) {
        out.clear();
        AppendSolarToLunarText(out, day);
        benchmark::DoNotOptimize(out.data());
    });
}
BENCHMARK(BM_SolarToLunarText);

void BM_LunarToSolar(benchmark::State& state) {
    CycleThrough(state, SpreadOfLunarDates(),
                 [](const TLunarDate& date) { benchmark::DoNotOptimize(LunarToSolar(date)); });
}
BENCHMARK(BM_LunarToSolar);

void BM_IcuSolarToLunar(benchmark::State& state) {
    const auto days = SpreadOfDays();
    auto icu = OpenIcuChinese(state);
    if (!icu) return;
    CycleThrough(state, days, [&icu](TDateTime day) {
        benchmark::DoNotOptimize(icu->At(static_cast<std::int64_t>(day)));
    });
}
BENCHMARK(BM_IcuSolarToLunar);

void BM_IcuLunarToSolar(benchmark::State& state) {
    const auto dates = SpreadOfLunarDates();
    auto icu = OpenIcuChinese(state);
    if (!icu) return;
    CycleThrough(state, dates, [&icu](const TLunarDate& date) {
        benchmark::DoNotOptimize(icu->DayNumberOf(date.Year, date.Month, date.IsLeap, date.Day));
    });
}
BENCHMARK(BM_IcuLunarToSolar);

void BM_ParseDateTimeLine(benchmark::State& state) {
    const std::u16string_view lines[] = {u"20190112:231239", u"2019-01-12", u"20200229", u"abc"};
    std::size_t i = 0;
    for (auto _ : state) {
        TDateTime v = 0;
        benchmark::DoNotOptimize(ParseDateTimeLine(lines[i], v));
        benchmark::DoNotOptimize(v);
        i = (i + 1) & 3;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ParseDateTimeLine);

}  // namespace
