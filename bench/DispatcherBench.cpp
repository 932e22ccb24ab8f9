// Whole presses of the compute button over batches of dated lines, without the window.
#include <benchmark/benchmark.h>

#include <random>

#include "app/Dispatcher.h"

namespace {

using namespace datecalc;

std::u16string DateLines(std::size_t count) {
    std::mt19937 rng(20200523);
    std::uniform_int_distribution<std::int64_t> day(static_cast<std::int64_t>(MakeDate(1901, 1, 1)),
                                                    static_cast<std::int64_t>(MakeDate(2050, 12, 31)));
    std::u16string text;
    for (std::size_t i = 0; i < count; ++i) {
        AppendDateTimeText(text, u"yyyymmdd", static_cast<double>(day(rng)));
        text.push_back(u'\n');
    }
    return text;
}

void BM_Batch(benchmark::State& state) {
    const auto index = static_cast<std::int32_t>(state.range(0));
    const std::size_t lines = 100'000;
    const std::u16string text = DateLines(lines);
    const TFixedClock clock(MakeDate(2020, 1, 1));
    for (auto _ : state) {
        TTextLines p1(text);
        TTextLines p2(u"");
        TResultArea memo1;
        TCalcFrame frame{p1, p2, memo1, clock};
        RunCalculation(index, frame);
        benchmark::DoNotOptimize(memo1.Text().data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(lines));
}
BENCHMARK(BM_Batch)->Arg(9)->Arg(12)->Arg(14)->Arg(20)->Unit(benchmark::kMillisecond);

void BM_WorkingDays(benchmark::State& state) {
    const TFixedClock clock(MakeDate(2020, 1, 1));
    for (auto _ : state) {
        TTextLines p1(u"20200103");
        TTextLines p2(u"2000000000");
        TResultArea memo1;
        TCalcFrame frame{p1, p2, memo1, clock};
        try {
            RunCalculation(41, frame);
        } catch (...) {
        }
        benchmark::DoNotOptimize(memo1.Text().data());
    }
}
BENCHMARK(BM_WorkingDays)->Unit(benchmark::kMicrosecond);

void BM_LunarBirthdays(benchmark::State& state) {
    const TFixedClock clock(MakeDate(2020, 1, 1));
    for (auto _ : state) {
        TTextLines p1(u"19900815");
        TTextLines p2(u"");
        TResultArea memo1;
        TCalcFrame frame{p1, p2, memo1, clock};
        RunCalculation(33, frame);
        benchmark::DoNotOptimize(memo1.Text().data());
    }
}
BENCHMARK(BM_LunarBirthdays)->Unit(benchmark::kMicrosecond);

}  // namespace
