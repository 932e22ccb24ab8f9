#!/usr/bin/env bash
# Builds in Release and prints the performance figures: Google Benchmark for the routines (the
# almanac of a year, rows 58 and 59, among them; with
# ICU's Chinese calendar in the same run), then whole-program runs of datecalc-cli over a million
# dated lines against the floor program, and the window's start-up and a large batch offscreen.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh
# Only the window's tests folder is configured, for its measuring probe.
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DDATECALC_TEST_AREAS=ui >/dev/null
cmake --build build-release -j "$(nproc)" --target datecalc-cli datecalc_floor datecalc_bench datecalc-ui-probe
exec python3 tools/bench_report.py build-release "$@"
