#!/usr/bin/env bash
# Installs what is missing, builds in Release (no tests, no benchmarks, warnings not errors, as
# packagers build) into build-deb/ with Debian's hardening flags (dpkg-buildflags) and makes the
# Debian package there with CPack; its dependencies are computed by dpkg-shlibdeps. Prints the
# package's path last.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh
dir=build-deb
rm -f "$dir"/datecalc_*.deb
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DDATECALC_BUILD_TESTS=OFF \
  -DDATECALC_BUILD_BENCH=OFF -DDATECALC_WERROR=OFF \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" "$@" >/dev/null
cmake --build "$dir" -j "${JOBS:-$(nproc)}"
(cd "$dir" && cpack -G DEB >/dev/null)
ls "$PWD/$dir"/datecalc_*.deb
