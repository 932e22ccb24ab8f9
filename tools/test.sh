#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless: the test suite, the Debian
# package (built in Release and checked as installed), the same suite built with the address and
# undefined-behaviour sanitizers, and each fuzz target for a bounded time (FUZZ_SECONDS, default 60;
# 0 skips fuzzing).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

echo "== build and test"
tools/build.sh build
ctest --test-dir build --output-on-failure -j "$jobs"

echo "== Debian package (Release build, installed into a scratch root)"
deb=$(tools/package.sh | tail -n 1)
tools/check-package.sh "$deb"

echo "== sanitizers (address, undefined behaviour)"
tools/build.sh build-asan -DDATECALC_SANITIZE=ON -DDATECALC_BUILD_BENCH=OFF
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"

if [ "${FUZZ_SECONDS:-60}" != 0 ]; then
  echo "== fuzzing"
  tools/fuzz.sh
fi
