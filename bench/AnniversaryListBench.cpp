// The kept list of anniversaries at 1,000 entries (half lunar, some in leap months and on 三十):
// reading the file's text, and listing it as `datecalc-cli --anniversaries list` and the window's
// 纪念日 dialog do (every entry's next occurrence, sorted, each written as its line).
#include <benchmark/benchmark.h>

#include <string>

#include "app/AnniversaryList.h"
#include "core/DateTime.h"

namespace {

using namespace datecalc;

std::string ThousandEntries() {
    std::string text = "# 1000 个纪念日\n";
    for (int k = 0; k < 1000; ++k) {
        const int year = 1940 + k % 80;
        const int month = 1 + k % 12;
        const int day = 1 + k % 28;
        char line[96];
        if (k % 2 == 0) std::snprintf(line, sizeof line, "%04d%02d%02d 纪念日%d 提前=%d\n", year, month, day, k, k % 8);
        else if (k % 10 == 1) std::snprintf(line, sizeof line, "农历1990闰05%02d 闰月生日%d 闰月=只在闰年\n", day, k);
        else if (k % 10 == 3) std::snprintf(line, sizeof line, "农历20240830 生日%d 三十=次月初一 岁=周岁\n", k);
        else std::snprintf(line, sizeof line, "农历%04d%02d%02d 生日%d\n", year, month, day, k);
        text += line;
    }
    return text;
}

void BM_AnniversaryListParse1000(benchmark::State& state) {
    const std::string text = ThousandEntries();
    for (auto _ : state) {
        const TAnniversaryList list = ParseAnniversaryList(text, "anniversaries.txt");
        if (list.Entries.size() != 1000) state.SkipWithError("not 1000 entries");
        benchmark::DoNotOptimize(list.Entries.data());
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}

void BM_AnniversaryListShow1000(benchmark::State& state) {
    const std::string text = ThousandEntries();
    const std::int64_t today = DayNumberFromCivil(2026, 12, 18);
    for (auto _ : state) {
        const TAnniversaryList list = ParseAnniversaryList(text, "anniversaries.txt");
        std::size_t units = 0;
        for (const TUpcoming& u : UpcomingOf(list, today)) units += UpcomingLine(u, today).size();
        benchmark::DoNotOptimize(units);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}

BENCHMARK(BM_AnniversaryListParse1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnniversaryListShow1000)->Unit(benchmark::kMillisecond);

}  // namespace
