#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless, with warnings as errors: the whole
# tree built in Release (as packagers build it) and its test suite (tools/check.sh); the whole tree
# built with clang; the Debian package (built in Release and checked as installed); the suite built
# with the address and undefined-behaviour sanitizers; and each fuzz target for a bounded time
# (FUZZ_SECONDS, default 60; 0 skips fuzzing). Each stage says how long it took.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)
start=$SECONDS
stage_start=$SECONDS

# stage NAME: closes the stage before (with its time) and opens the next.
stage() {
  [ -z "${stage_name:-}" ] || took "$stage_name" "$stage_start"
  stage_name=$1
  stage_start=$SECONDS
  echo "== $1"
}
took() { echo "== $1: $(((SECONDS - $2) / 60)) min $(((SECONDS - $2) % 60)) s"; }

stage "build (Release) and test"
tools/check.sh

stage "build with clang"
CC=clang-14 CXX=clang++-14 tools/build.sh build-clang -DDATECALC_WERROR=ON

stage "Debian package (Release build, installed into a scratch root)"
deb=$(tools/package.sh | tail -n 1)
tools/check-package.sh "$deb"

stage "sanitizers (address, undefined behaviour)"
tools/build.sh build-asan -DDATECALC_SANITIZE=ON -DDATECALC_WERROR=ON -DDATECALC_BUILD_BENCH=OFF
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"

if [ "${FUZZ_SECONDS:-60}" != 0 ]; then
  stage "fuzzing"
  tools/fuzz.sh
fi
took "$stage_name" "$stage_start"
took "all stages" "$start"
