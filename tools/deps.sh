#!/usr/bin/env bash
# Installs the Debian 12 packages the build and the tests need, when any is missing.
# Runs apt-get directly as root, through sudo otherwise.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config          # toolchain
  libgtest-dev libgmock-dev                  # unit tests
  libbenchmark-dev                           # benchmarks
  libicu-dev                                 # tests: an independent Chinese calendar
  qt6-translations-l10n                      # Qt's own Chinese texts (dialog buttons, menus)
  qt6-base-dev qt6-base-dev-tools            # the window
  fonts-noto-cjk                             # a CJK serif font for the window
  clang-14 libclang-rt-14-dev                # fuzz targets (libFuzzer)
  time python3                               # benchmark report (peak memory per run)
  valgrind                                   # instruction counts (tools/instructions.py)
  liberfa-dev                                # the Earth's orbit, precession and nutation (calendar/astro)
  dpkg-dev file                              # the Debian package: dpkg-shlibdeps, CPack's ELF scan
  appstream desktop-file-utils               # metadata and desktop entry validators
  groff-base man-db                          # manual pages: built and checked for warnings
  bash-completion zsh                        # completion tests
  python3-icalendar                          # iCalendar test: an independent parser
  python3-jsonschema                         # --json test: the output checked against docs/datecalc.schema.json
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "installing: ${missing[*]}"
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
