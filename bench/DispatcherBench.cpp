// Whole presses of the compute button over batches of dated lines, without the window.
#include <benchmark/benchmark.h>

#include <random>

#include "app/Press.h"
#include "core/Text.h"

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
        Press(index, frame);
        benchmark::DoNotOptimize(memo1.Text().data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(lines));
}
BENCHMARK(BM_Batch)->Arg(9)->Arg(12)->Arg(14)->Arg(20)->Unit(benchmark::kMillisecond);

// One press of a row whose parameters are single lines; a failure counts as its answer.
void PressRepeatedly(benchmark::State& state, std::int32_t index, std::u16string_view first,
                     std::u16string_view second) {
    const TFixedClock clock(MakeDate(2020, 1, 1));
    for (auto _ : state) {
        TTextLines p1{std::u16string(first)};
        TTextLines p2{std::u16string(second)};
        TResultArea memo1;
        TCalcFrame frame{p1, p2, memo1, clock};
        Press(index, frame);
        benchmark::DoNotOptimize(memo1.Text().data());
    }
}

// A count whose answer lies after 9999-12-31: the answer is the date-building failure.
void BM_WorkingDays(benchmark::State& state) { PressRepeatedly(state, 41, u"20200103", u"2000000000"); }
BENCHMARK(BM_WorkingDays)->Unit(benchmark::kMicrosecond);

// Row 43 over the holiday data: a count within a year, one that crosses sixty years (whole years are
// skipped), and one whose answer lies after 9999-12-31 (the failure comes at once).
void BM_OfficialWorkingDays(benchmark::State& state) {
    const std::u16string count = datecalc::IntText(state.range(0));
    PressRepeatedly(state, 43, u"20200103", count);
}
BENCHMARK(BM_OfficialWorkingDays)->Arg(20)->Arg(15'000)->Arg(2'000'000'000)->Unit(benchmark::kMicrosecond);

// Row 44 over sixty years.
void BM_OfficialWorkingDaysBetween(benchmark::State& state) { PressRepeatedly(state, 44, u"20200615", u"20800615"); }
BENCHMARK(BM_OfficialWorkingDaysBetween)->Unit(benchmark::kMicrosecond);

void BM_LunarBirthdays(benchmark::State& state) { PressRepeatedly(state, 33, u"19900815", u""); }
BENCHMARK(BM_LunarBirthdays)->Unit(benchmark::kMicrosecond);

}  // namespace
