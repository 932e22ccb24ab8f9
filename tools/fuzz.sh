#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (address and undefined-behaviour sanitizers on) and runs
# each for FUZZ_SECONDS (default 60) from its seed corpus, as many at a time as the machine has
# cores (FUZZ_JOBS, default nproc), so the whole run takes about seconds × targets ÷ cores. New
# inputs go to a scratch folder, not into the repository. Every target runs; a crash leaves its
# input in build-fuzz/findings/, its log is shown, and the run fails.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-60}
jobs=${FUZZ_JOBS:-$(nproc)}
CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DDATECALC_FUZZ=ON -DDATECALC_SANITIZE=ON -DDATECALC_WERROR=OFF -DDATECALC_BUILD_UI=OFF \
  -DDATECALC_BUILD_TESTS=OFF -DDATECALC_BUILD_BENCH=OFF >/dev/null
targets=(ParseIntFuzz DateLineFuzz PictureFuzz DispatcherFuzz HolidayFileFuzz StrictInputFuzz EraFileFuzz HolidayImportFuzz QuestionFuzz)
cmake --build build-fuzz -j "$(nproc)" --target "${targets[@]}"
mkdir -p build-fuzz/findings

# One target from a scratch copy of its corpus; its status goes to build-fuzz/T.status.
fuzz_one() {
  local t=$1 work status=0
  work=$(mktemp -d)
  cp fuzz/corpus/"$t"/* "$work"/
  build-fuzz/fuzz/"$t" "$work" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=4096 \
    -artifact_prefix=build-fuzz/findings/"$t"- -print_final_stats=1 >build-fuzz/"$t".log 2>&1 || status=$?
  rm -rf "$work"
  echo "$status" >build-fuzz/"$t".status
}

echo "fuzzing ${#targets[@]} targets for ${seconds}s each, $jobs at a time"
for t in "${targets[@]}"; do
  rm -f build-fuzz/"$t".status
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  fuzz_one "$t" &
done
wait

failed=0
for t in "${targets[@]}"; do
  status=$(cat build-fuzz/"$t".status 2>/dev/null || echo "no status")
  if [ "$status" = 0 ]; then
    echo "$t: $(grep -E '^stat::number_of_executed_units' build-fuzz/"$t".log || echo 'passed')"
  else
    echo "$t FAILED (status $status); the end of build-fuzz/$t.log:"
    tail -n 40 build-fuzz/"$t".log
    failed=1
  fi
done
[ "$failed" -eq 0 ] || exit 1
echo "fuzzing passed"
