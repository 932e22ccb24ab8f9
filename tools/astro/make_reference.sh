#!/usr/bin/env bash
# Rebuilds the frozen reference instants (solar terms, new moons, quarters of the Moon) of tests/astro from the Swiss Ephemeris (Debian packages
# libswe-dev and swe-standard-data, needed only here): SweReference.txt, every term and new moon of
# every third year 1600..2398, and SweReferenceFar.txt, single years far from the present (the data
# files reach -5400..5400). The tool is compiled on the side and never linked into the program or its
# tests.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
g++ -std=c++17 -O2 -o "$tmp/swe_reference" "$here/swe_reference.cpp" -lswe
"$tmp/swe_reference" 1600 2400 3 > "$root/tests/astro/SweReference.txt"
{
  "$tmp/swe_reference" 1 1 1 | sed 's/years 1\.\.1 every 1/single years from 1 to 5000/'
  for year in 500 1000 1300 1500 2500 2700 3000 4000 5000; do
    "$tmp/swe_reference" "$year" "$year" 1 | grep -v '^#'
  done
} > "$root/tests/astro/SweReferenceFar.txt"
