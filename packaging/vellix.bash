# bash completion for vellix                              -*- shell-script -*-
# The options of `vellix print` are read from the program's own --help, and
# template numbers from `vellix templates`, so the completion follows the
# program it completes.

# The --options of `vellix print` that `vellix --help` lists.
_vellix_options()
{
    "$1" --help 2>/dev/null | grep -oE -- '--[a-z][a-z-]*' | grep -vx -- --version | sort -u
}

# The template numbers that start with $2, letter case ignored.
_vellix_templates()
{
    "$1" templates 2>/dev/null |
        awk -F '\t' -v typed="$2" 'index(tolower($1), tolower(typed)) == 1 { print $1 }'
}

# Files whose names end in one of the extensions $2 (a glob such as
# [bB][mM][pP]), and folders on the way to them.
_vellix_files()
{
    local IFS=$'\n'
    COMPREPLY=($(compgen -f -X "!*.$2" -- "$1") $(compgen -d -- "$1"))
    compopt -o filenames 2>/dev/null || :
}

# Completes the value of option $1; fails for an option without a value.
_vellix_value()
{
    local cur=$2 program=$3
    case $1 in
        --template)
            local IFS=$'\n'
            COMPREPLY=($(_vellix_templates "$program" "$cur"))
            ;;
        --margins) COMPREPLY=($(compgen -W 'compression clipped noprint' -- "$cur")) ;;
        --paper) COMPREPLY=($(compgen -W 'auto letter a4 legal a5 a3' -- "$cur")) ;;
        --order) COMPREPLY=($(compgen -W 'rows columns' -- "$cur")) ;;
        --delimiter) COMPREPLY=($(compgen -W 'comma semicolon tab colon pipe' -- "$cur")) ;;
        --printer) COMPREPLY=($(compgen -W "$(lpstat -e 2>/dev/null)" -- "$cur")) ;;
        --pdf) _vellix_files "$cur" '[pP][dD][fF]' ;;
        --merge) _vellix_files "$cur" '[cCtT][sS][vV]' ;;
        --copies | --column | --row | --label | --layout | --start | --calibration | --serial | --records) COMPREPLY=() ;;
        *) return 1 ;;
    esac
}

_vellix()
{
    local cur prev words cword split
    # --name=value: bash's own word is the value, and prev the option.
    if declare -F _init_completion >/dev/null; then
        _init_completion -s || return
    else
        cur=${COMP_WORDS[COMP_CWORD]}
        prev=${COMP_WORDS[COMP_CWORD - 1]}
        words=("${COMP_WORDS[@]}")
        cword=$COMP_CWORD
        if [[ $cur == = ]]; then
            cur=
        elif [[ $prev == = ]]; then
            prev=${COMP_WORDS[COMP_CWORD - 2]}
        fi
    fi
    local program=${words[0]}

    if ((cword == 1)); then
        COMPREPLY=($(compgen -W 'print templates --help --version' -- "$cur"))
        return
    fi
    [[ ${words[1]} == print ]] || return

    _vellix_value "$prev" "$cur" "$program" && return

    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$(_vellix_options "$program")" -- "$cur"))
        return
    fi
    # The design: a BMP file, in any letter case.
    _vellix_files "$cur" '[bB][mM][pP]'
} &&
    complete -F _vellix vellix

# ex: filetype=sh
