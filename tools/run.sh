#!/usr/bin/env bash
# Installs what is missing, builds the window alone (no tests, benchmarks or fuzz targets) into
# build-run/, and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh
cmake -S . -B build-run -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDATECALC_BUILD_UI=ON \
  -DDATECALC_BUILD_TESTS=OFF -DDATECALC_BUILD_BENCH=OFF -DDATECALC_FUZZ=OFF "$@" >/dev/null
cmake --build build-run -j "$(nproc)" --target datecalc
exec build-run/ui/datecalc
