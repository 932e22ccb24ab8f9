// Rows 58 and 59 over a year: the almanac of every day of 2027 (365 lines of parameter one, with the
// reasons), and the days of 2027 that favour 嫁娶 (two spans of half a year). The solar terms of the
// years are kept after the first press, as the window keeps them.
#include <benchmark/benchmark.h>

#include <string_view>

#include "app/Catalogue.h"
#include "app/Press.h"
#include "core/DateTime.h"
#include "core/Text.h"

namespace {

using namespace datecalc;

TText DaysOf2027() {
    TText lines;
    for (std::int64_t d = DayNumberFromCivil(2027, 1, 1); d <= DayNumberFromCivil(2027, 12, 31); ++d) {
        AppendIsoDate(lines, CivilFromDayNumber(d));
        lines.push_back(u'\n');
    }
    return lines;
}

void PressRow(std::int32_t row, const TText& p1Text, std::u16string_view p2Text) {
    static const TFixedClock clock(MakeDate(2020, 1, 1));
    TTextLines p1(p1Text);
    TTextLines p2{TText(p2Text)};
    TResultArea memo1;
    TCalcFrame frame{p1, p2, memo1, clock};
    Press(row, frame);
    benchmark::DoNotOptimize(memo1.Text().data());
}

void BM_AlmanacYear(benchmark::State& state) {
    const TText days = DaysOf2027();
    for (auto _ : state) PressRow(FindCatalogueRow(u"公历转老黄历"), days, u"详");
    state.SetItemsProcessed(state.iterations() * 365);
}
BENCHMARK(BM_AlmanacYear)->Unit(benchmark::kMillisecond);

void BM_ChooseDaysYear(benchmark::State& state) {
    const TText spans(u"20270101 20270630\n20270701 20271231");
    for (auto _ : state) PressRow(FindCatalogueRow(u"指定月份择日"), spans, u"嫁娶");
    state.SetItemsProcessed(state.iterations() * 365);
}
BENCHMARK(BM_ChooseDaysYear)->Unit(benchmark::kMillisecond);

}  // namespace
