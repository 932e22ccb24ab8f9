// The era table: loading the shipped data file, the era dates of a day, the days of an era date.
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

#include "calendar/era/EraDates.h"
#include "calendar/era/EraTable.h"
#include "calendar/era/IssuedCalendar.h"
#include "tests/era/ShippedEras.h"

namespace datecalc {
namespace {

const std::string& EraText() { return ShippedEraText(); }
const TEraTable& Table() { return ShippedEras(); }

// Parsing the whole file and building its indexes: the start-up cost of rows 56 and 57.
void BM_EraFileLoad(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(ParseEraFile(EraText(), "eras.txt"));
}
BENCHMARK(BM_EraFileLoad)->Unit(benchmark::kMillisecond);

// Building the line of months actually issued from the parsed table: the rest of the start-up cost
// (the lunar rows load the file and build this once).
void BM_IssuedCalendarBuild(benchmark::State& state) {
    const TEraTable& t = Table();
    for (auto _ : state) benchmark::DoNotOptimize(BuildIssuedCalendar(t));
}
BENCHMARK(BM_IssuedCalendarBuild)->Unit(benchmark::kMillisecond);

// The issued month of a day, days spread over the line (206 BCE to 1912).
void BM_IssuedMonthOfDay(benchmark::State& state) {
    static const TIssuedCalendar calendar = BuildIssuedCalendar(Table());
    const std::int64_t first = calendar.Months.front().First;
    const std::int64_t span = calendar.EndDay() - first;
    std::int64_t k = 0;
    for (auto _ : state) {
        k = (k + 7919) % span;
        benchmark::DoNotOptimize(calendar.MonthOfDay(first + k));
    }
}
BENCHMARK(BM_IssuedMonthOfDay);

// Every era date of a day, days spread over the whole data (221 BCE to 1912), texts written.
void BM_EraDatesOfDay(benchmark::State& state) {
    const TEraTable& t = Table();
    std::vector<std::int64_t> days;
    for (std::int64_t d = t.FirstDay(); d <= t.LastDay(); d += 997) days.push_back(d);
    std::array<TEraHit, 64> hits{};
    TText out;
    std::size_t k = 0;
    for (auto _ : state) {
        const std::size_t n = t.DatesOfDay(days[k], hits);
        out.clear();
        for (std::size_t i = 0; i < n && i < hits.size(); ++i) AppendEraDate(out, t, hits[i]);
        benchmark::DoNotOptimize(out.data());
        if (++k == days.size()) k = 0;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EraDatesOfDay);

// The days of an era date read from its text (e.g. 明崇祯三年四月初三), texts of the same spread.
void BM_EraDateLookUp(benchmark::State& state) {
    const TEraTable& t = Table();
    std::vector<TText> texts;
    std::array<TEraHit, 64> hits{};
    for (std::int64_t d = t.FirstDay(); d <= t.LastDay(); d += 997) {
        const std::size_t n = t.DatesOfDay(d, hits);
        if (n == 0) continue;
        TText s = EraDateText(t, hits[0]);
        s.resize(s.find(u'（'));
        texts.push_back(s);
    }
    std::vector<TEraAnswer> out;
    std::size_t k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(LookUpEraDate(t, texts[k], out));
        if (++k == texts.size()) k = 0;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EraDateLookUp);

}  // namespace
}  // namespace datecalc
