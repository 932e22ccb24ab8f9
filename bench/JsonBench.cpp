// A batch of 10,000 dates through row 12 as text (the press alone, as the command line streams it)
// and as JSON (the press with its lines recorded, then the answer-to-JSON layer of app/AnswerJson.h):
// what --json costs over the text, on the same press.
#include <benchmark/benchmark.h>

#include <string>

#include "app/AnswerJson.h"
#include "app/Press.h"
#include "core/Clock.h"
#include "core/Text.h"

namespace {

using namespace datecalc;

std::u16string TenThousandDates() {
    std::u16string text;
    for (std::int32_t i = 0; i < 10'000; ++i) {
        AppendIsoDate(text, TDateParts{1950 + i % 100, 1 + i % 12, 1 + i % 28});
        text.push_back(u'\n');
    }
    return text;
}

void BM_BatchText(benchmark::State& state) {
    const std::u16string dates = TenThousandDates();
    const TFixedClock clock(MakeDate(2026, 12, 18));
    for (auto _ : state) {
        TTextLines p1(dates), p2(u"");
        TResultArea memo1;
        TCalcFrame frame{p1, p2, memo1, clock};
        benchmark::DoNotOptimize(Press(12, frame).End);
        benchmark::DoNotOptimize(memo1.Text().data());
    }
    state.SetItemsProcessed(state.iterations() * 10'000);
}

void BM_BatchJson(benchmark::State& state) {
    const std::u16string dates = TenThousandDates();
    const TFixedClock clock(MakeDate(2026, 12, 18));
    std::size_t bytes = 0;
    for (auto _ : state) {
        TTextLines p1(dates), p2(u"");
        TResultArea memo1;
        TAnswerRecorder recorder(p1, memo1);
        TCalcFrame frame{recorder, p2, memo1, clock};
        benchmark::DoNotOptimize(Press(12, frame).End);
        TJsonWriter json;
        WriteAnswerBlocks(json, 12, recorder.Finish(), memo1.Text());
        bytes = json.Text().size();
        benchmark::DoNotOptimize(json.Text().data());
    }
    state.SetItemsProcessed(state.iterations() * 10'000);
    state.counters["bytes"] = static_cast<double>(bytes);
}

BENCHMARK(BM_BatchText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BatchJson)->Unit(benchmark::kMillisecond);

}  // namespace
