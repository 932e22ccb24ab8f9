#!/usr/bin/env bash
# Validators over what the package ships, each failing on any warning:
#   CheckDist.sh desktop ENTRY.desktop
#   CheckDist.sh metainfo METAINFO.xml PROJECT_VERSION SOURCE_DIR
#   CheckDist.sh manpages DATECALC_CLI PAGE.1...   (a page under zh_CN/ is the Chinese one)
set -uo pipefail
export LC_ALL=C.UTF-8
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

case $1 in
desktop)
    out=$(desktop-file-validate "$2" 2>&1) || fail "desktop-file-validate failed"
    [ -z "$out" ] || fail "desktop-file-validate: $out"
    ;;
metainfo)
    file=$2 version=$3 source=$4
    appstreamcli validate --no-net --pedantic "$file" || fail "appstreamcli validate"
    # The newest release is the project's version.
    newest=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$file" | head -n 1)
    [ "$newest" = "$version" ] || fail "newest release $newest, project version $version"
    # So is the changelog's newest entry.
    newest=$(sed -n '1s/^datecalc (\([^)]*\)).*/\1/p' "$source/dist/changelog")
    [ "$newest" = "$version" ] || fail "newest changelog entry $newest, project version $version"
    # The launchable names the desktop entry the window installs.
    launchable=$(sed -n 's/.*<launchable type="desktop-id">\(.*\)<\/launchable>.*/\1/p' "$file")
    [ -f "$source/ui/$launchable" ] || fail "no desktop entry ui/$launchable"
    # The screenshot is a picture the README shows, once the README shows one.
    shot=$(sed -n 's/.*<image>.*\/\([^/]*\)<\/image>.*/\1/p' "$file")
    if grep -q 'docs/[^)]*\.png' "$source/README.md"; then
        grep -q "docs/$shot" "$source/README.md" || fail "the README shows no docs/$shot"
        [ -f "$source/docs/$shot" ] || fail "no docs/$shot"
    fi
    ;;
manpages)
    cli=$2
    shift 2
    for page in "$@"; do
        warnings=$(man --warnings -l "$page" 2>&1 >/dev/null) || fail "man -l $page failed"
        [ -z "$warnings" ] || fail "man --warnings -l $page: $warnings"
        warnings=$(groff -k -Tutf8 -ww -z -man "$page" 2>&1) || fail "groff $page failed"
        [ -z "$warnings" ] || fail "groff -ww $page: $warnings"
        # Every row is documented, with its list text (break points \: taken out).
        plain=$(sed 's/\\://g' "$page")
        while IFS=$'\t' read -r index text _; do
            grep -q "^\.B $index\$" <<<"$plain" || fail "$page: no row $index"
            grep -qF -- "$text" <<<"$plain" || fail "$page: no list text $text"
        done < <("$cli" --list)
    done
    # The command line's pages name every option its usage text names; the Chinese page (under
    # zh_CN/) also every option of the Chinese usage text.
    for cli_page in $(printf '%s\n' "$@" | grep 'datecalc-cli\.1$'); do
        helps=("$cli" --help)
        [[ $cli_page != */zh_CN/* ]] || helps=(sh -c '"$0" --help; LC_ALL=zh_CN.UTF-8 "$0" --help' "$cli")
        for option in $("${helps[@]}" | grep -o -- '--[a-z][a-z-]*' | sort -u); do
            grep -qF -- "$(printf '%s' "$option" | sed 's/-/\\-/g')" "$cli_page" \
                || fail "$cli_page does not document $option"
        done
    done
    ;;
*)
    echo "usage: CheckDist.sh desktop|metainfo|manpages ..." >&2
    exit 2
    ;;
esac
exit $((failures > 0))
