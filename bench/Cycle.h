#pragma once
// The loop every routine benchmark shares: one call an iteration, going round a list of inputs; the
// lunar dates the conversions go round; ICU's Chinese calendar (the tests' wrapper) for comparison.
#include <benchmark/benchmark.h>

#include <exception>
#include <optional>
#include <vector>

#include "calendar/lunar/LunarToSolar.h"
#include "tests/support/IcuChinese.h"

namespace datecalc {

// Calls step(item) once an iteration, going round the items, and reports items per second.
template <class TItem, class TStep>
void CycleThrough(benchmark::State& state, const std::vector<TItem>& items, TStep step) {
    std::size_t i = 0;
    for (auto _ : state) {
        step(items[i]);
        if (++i == items.size()) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}

// Days 1, 5, .. 29 of every regular month of 1901-2099.
inline std::vector<TLunarDate> SpreadOfLunarDates() {
    std::vector<TLunarDate> dates;
    for (std::int32_t y = 1901; y <= 2099; ++y)
        for (std::int32_t m = 1; m <= 12; ++m)
            for (std::int32_t d = 1; d <= 29; d += 4) dates.push_back({y, m, d, false});
    return dates;
}

// ICU's Chinese calendar, or nothing with the benchmark marked as skipped.
inline std::optional<TIcuChinese> OpenIcuChinese(benchmark::State& state) {
    try {
        return std::optional<TIcuChinese>(std::in_place);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return std::nullopt;
    }
}

}  // namespace datecalc
