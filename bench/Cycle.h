#pragma once
// The loop every routine benchmark shares: one call an iteration, going round a list of inputs.
#include <benchmark/benchmark.h>

#include <vector>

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

}  // namespace datecalc
