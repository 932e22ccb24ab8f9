#!/usr/bin/env bash
# Drives the bash completion of datecalc-cli through bash-completion's own machinery, as a Tab press
# would: the words of a command line go into COMP_WORDS (split at blanks and at "=", as readline
# splits them), the function registered with `complete` runs, and COMPREPLY is checked.
#
#   CompletionTest.sh dist/completion/datecalc-cli.bash build/cli
set -uo pipefail
script=$1
PATH=$2:$PATH
export LC_ALL=C.UTF-8
# shellcheck disable=SC1091
source /usr/share/bash-completion/bash_completion
# shellcheck disable=SC1090
source "$script"
function=$(complete -p datecalc-cli | sed -n 's/.*-F \([^ ]*\) .*/\1/p')
[ -n "$function" ] || { echo "datecalc-cli has no completion function"; exit 1; }

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Completes LINE (the cursor at its end) and leaves the candidates in COMPREPLY.
complete_line() {
    COMP_LINE=$1
    COMP_POINT=${#COMP_LINE}
    local spaced=${COMP_LINE//=/ = }
    read -ra COMP_WORDS <<<"$spaced"
    [[ $COMP_LINE == *' ' || $COMP_LINE == *'=' ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    "$function" datecalc-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
}

# expect LINE CANDIDATE...: COMPREPLY holds exactly these, in any order.
expect() {
    local line=$1
    shift
    complete_line "$line"
    local got want
    got=$(printf '%s\n' "${COMPREPLY[@]}" | sort)
    want=$(printf '%s\n' "$@" | sort)
    [ "$got" = "$want" ] || fail "'$line': got [$(printf '%s|' "${COMPREPLY[@]}")] want [$(printf '%s|' "$@")]"
}

# The rows as the program lists them: what completion offers must agree with them.
mapfile -t rows < <(datecalc-cli --list | cut -f1,2 | tr '\t' ' ')
[ ${#rows[@]} -ge 43 ] || fail "datecalc-cli --list gave ${#rows[@]} rows"
texts=()
for r in "${rows[@]}"; do texts+=("${r#* }"); done
rows_with() { local r; for r in "${rows[@]}"; do [[ $r == $1 ]] && echo "$r"; done; }

# An empty word: every row, index and list text, in the list's order.
complete_line "datecalc-cli "
[ "$(printf '%s\n' "${COMPREPLY[@]}")" = "$(printf '%s\n' "${rows[@]}")" ] || fail "empty word: not every row in order"
expect "datecalc-cli 12" 12
expect "datecalc-cli 42" 42
# Indices by their beginning, each with its list text; rows 4 and 40 to 42, and any row added
# in the forties.
mapfile -t forties < <(rows_with '4*')
[ ${#forties[@]} -ge 4 ] && [ "${forties[0]}" = "4 两个日期相差秒数" ] && [ "${forties[3]}" = "42 身份证推出生日期" ] \
    || fail "rows 4, 40 to 42: ${forties[*]}"
expect "datecalc-cli 4" "${forties[@]}"
expect "datecalc-cli 999"
# List texts: by their beginning, else by a word inside, as the quick search finds them.
expect "datecalc-cli 公历日期转" 公历日期转成农历
expect "datecalc-cli 农历日期" 农历日期转成公历
expect "datecalc-cli 十二节气" 日期计算十二节气
expect "datecalc-cli 身份证" 身份证推出生日期
expect "datecalc-cli 无此计算"
complete_line "datecalc-cli 指定年份"
[ ${#COMPREPLY[@]} -ge 7 ] && for c in "${COMPREPLY[@]}"; do [[ $c == 指定年份* ]] || fail "指定年份: $c"; done \
    || fail "指定年份: ${#COMPREPLY[@]} candidates"
# Options, and the values of those that take one.
expect "datecalc-cli --l" --list
expect "datecalc-cli --u" --uptime-ms --upcoming
expect "datecalc-cli --now " "$(date +%Y%m%d)"
expect "datecalc-cli --now=" "$(date +%Y%m%d)"
expect "datecalc-cli --ics " "$(date +%Y)" anniversaries
expect "datecalc-cli --ics=" "$(date +%Y)" anniversaries
expect "datecalc-cli --anniversaries " list add remove
expect "datecalc-cli --anniversaries add 农历19600815 "
expect "datecalc-cli --uptime-ms "
complete_line "datecalc-cli --"
for option in $(datecalc-cli --help | grep -o -- '--[a-z][a-z-]*' | sort -u); do
    # grep reads all its input: with pipefail, -q could stop early and fail printf with SIGPIPE.
    printf '%s\n' "${COMPREPLY[@]}" | grep -x -- "$option" >/dev/null || fail "option $option of --help is not completed"
done
# CALC after options and their values, and after "--"; nothing once CALC is given.
expect "datecalc-cli --now 20201216 --uptime-ms 5 3" "3 两个日期相差分数" "30 计算某年的母亲节" "31 计算某年的父亲节" \
    "32 前后一百年同属相" "33 一百岁中公历生日" "34 指定年份大年初一" "35 指定年份正月十五" "36 指定年份的清明节" \
    "37 指定年份的七夕节" "38 指定年份的中秋节" "39 指定年份的重阳节"
expect "datecalc-cli -- 公历日期转" 公历日期转成农历
expect "datecalc-cli 12 "
expect "datecalc-cli 公历日期转成农历 2020 "

[ "$failures" -eq 0 ] && echo "bash completion: all cases passed"
exit $((failures > 0))
