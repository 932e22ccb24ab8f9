// Rows 53 to 55 (指定年份三伏数九, 指定年份月相时刻, 指定年份七十二候) pressed for one year: a year the
// process has not seen (its solar terms, lunar months and quarters of the Moon computed on first
// use), and the same year again (from the kept years).
#include <benchmark/benchmark.h>

#include <string_view>

#include "app/Press.h"
#include "app/Rows.h"
#include "core/Text.h"

namespace {

using namespace datecalc;

constexpr std::int32_t RowOf(std::u16string_view listText) {
    for (std::int32_t i = 0; i < kRowCount; ++i) {
        if (kRows[i].ListText == listText) return i;
    }
    return -1;
}

void PressYear(std::int32_t row, std::int32_t year) {
    static const TFixedClock clock(MakeDate(2020, 1, 1));
    TTextLines p1(IntText(year));
    TTextLines p2(u"");
    TResultArea memo1;
    TCalcFrame frame{p1, p2, memo1, clock};
    Press(row, frame);
    benchmark::DoNotOptimize(memo1.Text().data());
}

const std::int32_t kSeasonRows[] = {RowOf(u"指定年份三伏数九"), RowOf(u"指定年份月相时刻"), RowOf(u"指定年份七十二候")};

// Each iteration a year not used before in the process: 2101, 2102, … (the other benchmarks use
// 1901..2100), the three rows in turn.
void BM_SeasonRowsNewYear(benchmark::State& state) {
    std::int32_t year = 2100;
    PressYear(kSeasonRows[2], 1);  // the names file, read once
    for (auto _ : state) {
        ++year;
        for (const std::int32_t row : kSeasonRows) PressYear(row, year);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SeasonRowsNewYear)->Iterations(200)->Unit(benchmark::kMillisecond);

// One row for a year already kept.
void BM_SeasonRowKeptYear(benchmark::State& state) {
    const std::int32_t row = kSeasonRows[state.range(0)];
    PressYear(row, 2026);
    for (auto _ : state) PressYear(row, 2026);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SeasonRowKeptYear)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
