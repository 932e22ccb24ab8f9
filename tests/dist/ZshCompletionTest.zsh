#!/usr/bin/env zsh -f
# Drives the zsh completion of datecalc-cli in an interactive zsh on a pseudo-terminal: types a
# command line and Tab, and waits (up to 20 s) for the candidates the completion must show.
#
#   zsh -f ZshCompletionTest.zsh dist/completion build/cli
emulate -L zsh
zmodload zsh/zpty
export LC_ALL=C.UTF-8
integer failures=0

zpty z zsh -f -i
zpty -w z "fpath=(${(q)1} \$fpath); path=(${(q)2} \$path); PS1='> '; autoload -U compinit; compinit -u -D; unsetopt beep; setopt nolistambiguous; zstyle ':completion:*' format '<%d>'; print READY"

# Reads the terminal until it has shown every pattern, or 20 s have passed.
await() {
    local out= chunk p
    integer i all
    for (( i = 0; i < 200; i++ )); do
        while zpty -r -t z chunk; do out+=$chunk; done
        all=1
        for p in "$@"; do [[ $out == *$~p* ]] || all=0; done
        (( all )) && return 0
        sleep 0.1
    done
    print -r -- "FAIL: waited for: $*"
    print -r -- "terminal showed: ${out//$'\e'/^[}"
    (( failures++ ))
    return 1
}

# try LINE PATTERN...: types LINE and Tab, awaits the patterns, then clears the line.
try() {
    local line=$1
    shift
    zpty -w -n z "$line"$'\t'
    await "$@"
    zpty -w -n z $'\C-e\C-u'
}

await 'READY*> '
# Row indices with their list texts, and the heading of each kind of candidate.
try 'datecalc-cli 4' '<row index>' '40 *-- 指定年份的端午节' '42 *-- 身份证推出生日期'
# A list text is completed whole.
try 'datecalc-cli 公历日期转' 'datecalc-cli 公历日期转成农历'
# Options with their descriptions.
try 'datecalc-cli --' '--list' '--ics' '--version' 'write every row'
zpty -d z
(( failures == 0 )) && print "zsh completion: all cases passed"
exit $(( failures > 0 ))
