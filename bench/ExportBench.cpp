// Exporting an answer as a calendar file: row 52 with 200 occurrences of one anniversary, through
// the same call as the window's 导  出 and `datecalc-cli --ics 52` (events, then the iCalendar
// text), with and without alarms. The lunar years are computed on the first run and kept after,
// as in a running program; BM_ExportLunar200FirstUse counts that first run (a fresh process each time is
// not possible here, so it takes lunar years no other benchmark asked for, a different 200 each
// iteration, until the range runs out).
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "app/RowEvents.h"
#include "core/Clock.h"
#include "core/Text.h"

namespace {

using namespace datecalc;

void Export(benchmark::State& state, std::u16string_view anniversary, std::optional<std::int32_t> remind) {
    const TFixedClock clock(MakeDate(2026, 1, 1));
    std::size_t bytes = 0;
    for (auto _ : state) {
        TTextLines p1{std::u16string(anniversary)};
        TTextLines p2(u"200");
        TResultArea memo1;
        TCalcFrame frame{p1, p2, memo1, clock};
        const TRowCalendar calendar = ExportRow(52, frame, remind);
        if (calendar.EventCount != 200) state.SkipWithError("not 200 events");
        bytes = calendar.Text.size();
        benchmark::DoNotOptimize(calendar.Text.data());
    }
    state.SetItemsProcessed(state.iterations() * 200);
    state.counters["bytes"] = static_cast<double>(bytes);
}

void BM_ExportLunar200(benchmark::State& state) { Export(state, u"农历19600815 妈妈生日", std::nullopt); }
void BM_ExportLunar200Remind(benchmark::State& state) { Export(state, u"农历1990闰0501 生日", 3); }
void BM_ExportGregorian200(benchmark::State& state) { Export(state, u"19960229 结婚纪念日", std::nullopt); }

BENCHMARK(BM_ExportLunar200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportLunar200Remind)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportGregorian200)->Unit(benchmark::kMillisecond);

// 200 lunar years not computed before: today moves on by 201 years each iteration, from 3000 on,
// across repetitions too.
void BM_ExportLunar200FirstUse(benchmark::State& state) {
    static std::int32_t year = 3000;
    for (auto _ : state) {
        if (year + 200 > 9999) {
            state.SkipWithError("out of fresh years");
            break;
        }
        const TFixedClock clock(MakeDate(year, 1, 1));
        TTextLines p1(u"农历19600815 妈妈生日");
        TTextLines p2(u"200");
        TResultArea memo1;
        TCalcFrame frame{p1, p2, memo1, clock};
        const TRowCalendar calendar = ExportRow(52, frame);
        benchmark::DoNotOptimize(calendar.Text.data());
        year += 201;
    }
    state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_ExportLunar200FirstUse)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
