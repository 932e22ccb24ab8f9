#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (address and undefined-behaviour sanitizers on) and runs
# each for FUZZ_SECONDS (default 60) from its seed corpus. New inputs go to a scratch folder, not
# into the repository. A crash leaves its input in build-fuzz/findings/ and fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-60}
CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DDATECALC_FUZZ=ON -DDATECALC_SANITIZE=ON -DDATECALC_WERROR=OFF -DDATECALC_BUILD_UI=OFF \
  -DDATECALC_BUILD_TESTS=OFF -DDATECALC_BUILD_BENCH=OFF >/dev/null
targets=(ParseIntFuzz DateLineFuzz PictureFuzz DispatcherFuzz HolidayFileFuzz StrictInputFuzz EraFileFuzz HolidayImportFuzz QuestionFuzz)
cmake --build build-fuzz -j "$(nproc)" --target "${targets[@]}"
mkdir -p build-fuzz/findings
for t in "${targets[@]}"; do
  work=$(mktemp -d)
  cp fuzz/corpus/"$t"/* "$work"/
  echo "fuzzing $t for ${seconds}s"
  build-fuzz/fuzz/"$t" "$work" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=4096 \
    -artifact_prefix=build-fuzz/findings/"$t"- -print_final_stats=1 2>build-fuzz/"$t".log \
    || { tail -n 40 build-fuzz/"$t".log; rm -rf "$work"; exit 1; }
  grep -E '^stat::number_of_executed_units' build-fuzz/"$t".log || true
  rm -rf "$work"
done
echo "fuzzing passed"
