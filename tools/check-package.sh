#!/usr/bin/env bash
# Installs the Debian package into a scratch root (dpkg -x, no root needed) and checks it: the file
# list, the dependencies dpkg-shlibdeps computed, the metadata, the manual pages and the completion
# as installed, and the installed datecalc-cli (its version and one calculation). Run from anywhere
# outside the source tree, so nothing can be found there.
#
#   tools/check-package.sh [build-deb/datecalc_1.0_amd64.deb]
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
deb=$(realpath "${1:-$(ls "$source_dir"/build-deb/datecalc_*.deb)}")
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
export LC_ALL=C.UTF-8
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

dpkg-deb -x "$deb" "$root"
cd "$root"

# The file list: exactly these.
appstream_id=$(sed -n 's/.*<id>\(.*\)<\/id>.*/\1/p' "$source_dir/dist/datecalc.metainfo.xml")
expected=(
  usr/bin/datecalc
  usr/bin/datecalc-cli
  usr/share/applications/datecalc.desktop
  usr/share/bash-completion/completions/datecalc-cli
  usr/share/doc/datecalc/changelog.gz
  usr/share/doc/datecalc/copyright
  usr/share/doc/datecalc/datecalc.schema.json
  usr/share/doc/datecalc/json.md
  usr/share/man/man1/datecalc-cli.1.gz
  usr/share/man/man1/datecalc.1.gz
  usr/share/man/zh_CN/man1/datecalc-cli.1.gz
  "usr/share/metainfo/$appstream_id.metainfo.xml"
  usr/share/zsh/vendor-completions/_datecalc-cli
)
for size in 16 32 48 64 128 256; do expected+=("usr/share/icons/hicolor/${size}x$size/apps/datecalc.png"); done
holidays=
if [ -f "$source_dir/data/holidays.txt" ]; then
  holidays=usr/share/datecalc/holidays.txt
  expected+=("$holidays")
fi
[ -f "$source_dir/data/pentads.txt" ] && expected+=(usr/share/datecalc/pentads.txt)
[ -f "$source_dir/data/eras.txt" ] && expected+=(usr/share/datecalc/eras.txt)
[ -f "$source_dir/data/huangli.txt" ] && expected+=(usr/share/datecalc/huangli.txt)
diff <(printf '%s\n' "${expected[@]}" | sort) <(find . -type f -printf '%P\n' | sort) \
  || fail "file list (< expected, > in the package)"

# Dependencies as computed, and the size.
depends=$(dpkg-deb -f "$deb" Depends)
version=$(dpkg-deb -f "$deb" Version)
echo "Package: $(dpkg-deb -f "$deb" Package) $version ($(dpkg-deb -f "$deb" Architecture))"
echo "Depends: $depends"
echo "Recommends: $(dpkg-deb -f "$deb" Recommends)"
echo "Installed-Size: $(dpkg-deb -f "$deb" Installed-Size) KiB; package file $(($(stat -c %s "$deb") / 1024)) KiB"
for lib in libc6 libstdc++6 libqt6widgets6 libqt6gui6 libqt6core6; do
  [[ $depends == *"$lib "* || $depends == *"$lib" || $depends == *"$lib,"* ]] || fail "Depends lacks $lib"
done
for exe in usr/bin/datecalc usr/bin/datecalc-cli; do
  ! ldd "$exe" | grep 'not found' >/dev/null || fail "$exe: $(ldd "$exe" | grep 'not found')"
done

# The installed command line: its version, and a calculation.
cli=$root/usr/bin/datecalc-cli
if "$cli" --help | grep -- --version >/dev/null; then
  out=$("$cli" --version) || fail "datecalc-cli --version exited $?"
  [[ $out == *"$version"* ]] || fail "datecalc-cli --version: '$out' does not name $version"
else
  echo "note: this datecalc-cli has no --version yet"
fi
# Its usage text in Chinese under a Chinese locale, and the Chinese manual page beside the English one.
LC_ALL=zh_CN.UTF-8 "$cli" --help | grep '^用法：datecalc-cli ' >/dev/null || fail "datecalc-cli --help under zh_CN is not Chinese"
zcat usr/share/man/zh_CN/man1/datecalc-cli.1.gz | grep '^\.SH 用法' >/dev/null || fail "the zh_CN manual page is not the Chinese one"
out=$("$cli" 12 20200523) || fail "datecalc-cli 12 exited $?"
[ "$out" = $'2020-05-23\t二零二零年闰四初一' ] || fail "datecalc-cli 12 20200523: '$out'"

# The calendar export of the installed program: the terms and, from the packaged data, the days off.
if "$cli" --help | grep -- --ics >/dev/null; then
  ics=$(HOME=$root XDG_CONFIG_HOME=$root/config "$cli" --now 20260101 --ics 2026) || fail "--ics 2026 exited $?"
  terms=$(grep -c '^CATEGORIES:二十四节气' <<<"$ics" || true)
  off=$(grep -c '^CATEGORIES:法定节假日' <<<"$ics" || true)
  [ "$terms" -eq 24 ] && [ "$off" -ge 7 ] || fail "--ics 2026: $terms terms, $off runs of days off"
fi

# The installed window starts (offscreen) and keeps running until it is stopped.
status=0
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$root timeout 3 usr/bin/datecalc 2>/dev/null || status=$?
[ "$status" -eq 124 ] || fail "the installed window ended with status $status within 3 s"

# The holiday data is read from where the package put it: take it away and the answer changes.
if [ -n "$holidays" ]; then
  row=$("$cli" --list | awk -F'\t' '$2 == "某年法定节假安排" { print $1 }')
  if [ -n "$row" ]; then
    with=$(HOME=$root XDG_CONFIG_HOME=$root/config "$cli" "$row" 2026) || fail "row $row 2026 exited $?"
    mv "$holidays" "$holidays.away"
    without=$(HOME=$root XDG_CONFIG_HOME=$root/config "$cli" "$row" 2026 2>&1) || true
    mv "$holidays.away" "$holidays"
    if [ -n "$with" ] && [ "$with" != "$without" ]; then
      echo "holiday data: row $row reads the packaged $holidays"
    else
      fail "row $row does not read $root/$holidays"
    fi
  fi
fi

# The era data likewise: row 年号纪年转公历 answers from the packaged file, and fails without it.
if [ -f usr/share/datecalc/eras.txt ]; then
  row=$("$cli" --list | awk -F'\t' '$2 == "年号纪年转公历" { print $1 }')
  if [ -n "$row" ]; then
    with=$("$cli" "$row" 崇祯三年四月初三) || fail "row $row exited $?"
    mv usr/share/datecalc/eras.txt usr/share/datecalc/eras.txt.away
    without=$("$cli" "$row" 崇祯三年四月初三 2>&1) || true
    mv usr/share/datecalc/eras.txt.away usr/share/datecalc/eras.txt
    if [ "$with" = "崇祯三年四月初三	1630-05-14	明思宗" ] && [ "$with" != "$without" ]; then
      echo "era data: row $row reads the packaged usr/share/datecalc/eras.txt"
    else
      fail "row $row does not read $root/usr/share/datecalc/eras.txt"
    fi
  fi
fi

# Metadata, manual pages and completion as installed.
desktop-file-validate usr/share/applications/datecalc.desktop || fail "desktop-file-validate"
# The metadata against the installed tree: its desktop entry and icons.
appstreamcli validate-tree --no-net . >/dev/null || fail "appstreamcli validate-tree"
for page in usr/share/man/man1/*.1.gz usr/share/man/zh_CN/man1/*.1.gz; do
  warnings=$(man --warnings -l "$page" 2>&1 >/dev/null) || fail "man -l $page"
  [ -z "$warnings" ] || fail "man --warnings -l $page: $warnings"
done
bash "$source_dir/tests/dist/CompletionTest.sh" usr/share/bash-completion/completions/datecalc-cli usr/bin >/dev/null \
  || fail "bash completion as installed"

[ "$failures" -eq 0 ] && echo "package checks passed: $deb"
exit $((failures > 0))
