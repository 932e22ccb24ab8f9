#!/usr/bin/env bash
# Rebuilds tests/astro/SweReference.txt, the frozen reference instants, from the Swiss Ephemeris
# (Debian packages libswe-dev and swe-standard-data, needed only here). The tool is compiled on the
# side and never linked into the program or its tests.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
g++ -std=c++17 -O2 -o "$tmp/swe_reference" "$here/swe_reference.cpp" -lswe
"$tmp/swe_reference" "${1:-1600}" "${2:-2400}" "${3:-4}" > "$root/tests/astro/SweReference.txt"
