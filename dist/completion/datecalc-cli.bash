# bash completion for datecalc-cli: options, the row index or list text of CALC (both read from the
# program's own --list, so they stay in step with it), a date for --now, a year or anniversaries for
# --ics, files for --import-holidays and list, add or remove for --anniversaries; a question after
# --ask is the user's own.
#
#   datecalc-cli <Tab><Tab>          every row as "12 公历日期转成农历"
#   datecalc-cli 4<Tab><Tab>         rows 4 and 40 to 4x; one match is completed to its index alone
#   datecalc-cli 公历<Tab>           公历日期转成农历
#   datecalc-cli 节气<Tab>           日期计算十二节气: a list text that contains the word, as the
#                                   window's quick search finds it, when none begins with it
#   datecalc-cli --<Tab><Tab>        the options

_datecalc_cli() {
    local cur prev words cword
    _init_completion -n = || return

    # Where CALC stands: the first word that is not an option or an option's value.
    local i calc_at=0 options_end=0
    for ((i = 1; i < cword; i++)); do
        if ((options_end)); then calc_at=$i; break; fi
        case ${words[i]} in
            --import-holidays)
                # Every word after it is a file to import, or --dry-run or --force.
                if [[ $cur == -* ]]; then COMPREPLY=($(compgen -W '--dry-run --force' -- "$cur")); else _filedir; fi
                return ;;
            --anniversaries)
                # list, add LINE or remove NAME: the words after them are the user's own.
                ((cword == i + 1)) && COMPREPLY=($(compgen -W 'list add remove' -- "$cur"))
                return ;;
            --now | --uptime-ms | --ics | --remind | --ask | --export-holidays) ((i++)) ;;
            --) options_end=1 ;;
            -?*) ;;
            *) calc_at=$i; break ;;
        esac
    done
    # After CALC come the parameters: values, and "-" for standard input. Nothing to offer.
    ((calc_at)) && return

    if ((!options_end)); then
        case $prev in
            --now) COMPREPLY=($(compgen -W "$(date +%Y%m%d)" -- "$cur")); return ;;
            --ics) COMPREPLY=($(compgen -W "$(date +%Y) anniversaries" -- "$cur")); return ;;
            --upcoming) return ;;
            --export-holidays) COMPREPLY=($(compgen -W "$(date +%Y)" -- "$cur")); return ;;
            --uptime-ms | --remind | --ask) return ;;
        esac
        case $cur in
            --now=*) COMPREPLY=($(compgen -W "$(date +%Y%m%d)" -- "${cur#*=}")); return ;;
            --ics=*) COMPREPLY=($(compgen -W "$(date +%Y) anniversaries" -- "${cur#*=}")); return ;;
            --export-holidays=*) COMPREPLY=($(compgen -W "$(date +%Y)" -- "${cur#*=}")); return ;;
            --uptime-ms=* | --remind=* | --ask=*) return ;;
            -*)
                COMPREPLY=($(compgen -W '--help --list --version --now --uptime-ms --ics --remind --import-holidays --dry-run --force --ask --upcoming --anniversaries --json --export-holidays --' -- "$cur"))
                return ;;
        esac
    fi

    local list index text
    list=$("${words[0]}" --list 2>/dev/null) || return
    local -a indices=() texts=() shown=()
    while IFS=$'\t' read -r index text _; do
        indices+=("$index")
        texts+=("$text")
    done <<<"$list"

    local IFS=$'\n'
    if [[ -z $cur || $cur =~ ^[0-9]+$ ]]; then
        for i in "${!indices[@]}"; do
            [[ ${indices[i]} == "$cur"* ]] && shown+=("${indices[i]} ${texts[i]}")
        done
        if ((${#shown[@]} == 1)); then
            COMPREPLY=("${shown[0]%% *}")
        else
            compopt -o nosort 2>/dev/null
            COMPREPLY=("${shown[@]}")
        fi
        return
    fi
    for text in "${texts[@]}"; do
        [[ $text == "$cur"* ]] && COMPREPLY+=("$text")
    done
    if ((${#COMPREPLY[@]} == 0)); then
        for text in "${texts[@]}"; do
            [[ $text == *"$cur"* ]] && COMPREPLY+=("$text")
        done
    fi
} &&
    complete -F _datecalc_cli datecalc-cli
