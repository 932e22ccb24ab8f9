#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless, with warnings as errors: the whole
# tree built in Release (as packagers build it) and its test suite; the whole tree built with clang;
# the Debian package (built in Release and checked as installed); the suite built with the address
# and undefined-behaviour sanitizers; and each fuzz target for a bounded time (FUZZ_SECONDS, default
# 60; 0 skips fuzzing).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

echo "== build (Release) and test"
tools/build.sh build-test -DCMAKE_BUILD_TYPE=Release -DDATECALC_WERROR=ON
ctest --test-dir build-test --output-on-failure -j "$jobs"

echo "== build with clang"
CC=clang-14 CXX=clang++-14 tools/build.sh build-clang -DDATECALC_WERROR=ON

echo "== Debian package (Release build, installed into a scratch root)"
deb=$(tools/package.sh | tail -n 1)
tools/check-package.sh "$deb"

echo "== sanitizers (address, undefined behaviour)"
tools/build.sh build-asan -DDATECALC_SANITIZE=ON -DDATECALC_WERROR=ON -DDATECALC_BUILD_BENCH=OFF
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"

if [ "${FUZZ_SECONDS:-60}" != 0 ]; then
  echo "== fuzzing"
  tools/fuzz.sh
fi
