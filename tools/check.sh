#!/usr/bin/env bash
# The quick check: installs what is missing, builds the whole tree once in Release with warnings as
# errors into build-test/, and runs its test suite headless. tools/test.sh starts with this and
# goes on to clang, the package, the sanitizers and fuzzing.
set -euo pipefail
cd "$(dirname "$0")/.."
start=$SECONDS
tools/deps.sh
export QT_QPA_PLATFORM=offscreen
tools/build.sh build-test -DCMAKE_BUILD_TYPE=Release -DDATECALC_WERROR=ON "$@"
ctest --test-dir build-test --output-on-failure -j "$(nproc)"
echo "checks passed in $(((SECONDS - start) / 60)) min $(((SECONDS - start) % 60)) s"
