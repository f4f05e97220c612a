#!/usr/bin/env bash
# The bash completion of kor-cli, asked as bash asks it: COMP_WORDS and COMP_CWORD set, the completion
# function called, COMPREPLY read. Commands, options, option values and file names filtered by their
# extension in a scratch folder; then every command and option that `kor-cli --help` lists must be
# offered, so that the completion follows the program.
#
#   kor-cli-completion.sh COMPLETION_FILE KOR_CLI
set -euo pipefail
completion="$(realpath "$1")"
cli="$(realpath "$2")"
export LC_ALL=C.UTF-8

# shellcheck source=/dev/null
source "$completion"
complete -p kor-cli >/dev/null || { echo "the file does not register a completion for kor-cli" >&2; exit 1; }

# The replies when the last of the words (after kor-cli) is completed, sorted, joined by ",".
replies_to_words() {
    COMP_WORDS=(kor-cli "$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _kor_cli
    [ ${#COMPREPLY[@]} -eq 0 ] || printf '%s\n' "${COMPREPLY[@]}" | sort | paste -sd, -
}

# The same for a command line whose words are separated by single spaces; a line ending with a space
# completes an empty word.
replies() {
    local line="$1" words=()
    IFS=' ' read -ra words <<<"$line"
    if [ -z "$line" ] || [[ "$line" == *' ' ]]; then
        words+=("")
    fi
    replies_to_words "${words[@]}"
}

failures=0
expect() { # what, expected replies, replies
    if [ "$3" != "$2" ]; then
        echo "kor-cli $1<TAB>: expected '$2', got '$3'" >&2
        failures=$((failures + 1))
    fi
}
check() { # line, expected replies
    expect "$1" "$2" "$(replies "$1")"
}

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
mkdir sous-dossier
touch a.json b.ovniv "c d.ovkor" e.xlsx F.XLSX g.ods h.csv i.txt j.pdf k.html l.sdb m.sql sous-dossier/n.ovniv

# line | replies
while IFS='|' read -r line expected; do
    check "$line" "$expected"
done <<'CASES'
|build-catalogue,check-catalogue,compute,create,export,import,report,show
c|check-catalogue,compute,create
-|--catalogue,--edition,--help,--version
--edition |KOR,NIV,ZOL
--edition Z|ZOL
--catalogue |l.sdb,sous-dossier
--catalogue l.sdb --edition KOR sh|show
--catalogue l.sdb --edition KOR show |b.ovniv,c d.ovkor,sous-dossier
show sous-dossier/|sous-dossier/n.ovniv
show b.ovniv --|--changes,--explain,--json
compute |a.json,sous-dossier
compute a.json --|--explain,--json
create a.json -o |b.ovniv,c d.ovkor,sous-dossier
create a.json -|--force,--output,-o
report |a.json,b.ovniv,c d.ovkor,sous-dossier
report b.ovniv -o |k.html,sous-dossier
report b.ovniv --pdf |j.pdf,sous-dossier
report b.ovniv --|--analysis,--force,--pdf,--summary
import |F.XLSX,e.xlsx,g.ods,h.csv,sous-dossier
import e.xlsx -o |b.ovniv,c d.ovkor,sous-dossier
import e.xlsx --programme |1,2,3
import e.xlsx --no-dossier |
export b.ovniv -o |F.XLSX,e.xlsx,sous-dossier
build-catalogue |m.sql,sous-dossier
build-catalogue m.sql -o |l.sdb,sous-dossier
check-catalogue -|
inconnue |
CASES
# A name with a space, as typed with an escape or a quote.
expect 'show c\ ' "c d.ovkor" "$(replies_to_words show 'c\ ')"
expect "show 'c d" "c d.ovkor" "$(replies_to_words show "'c d")"

# Everything the program's help lists. Its command lines are indented by two spaces and begin with the
# command's name; their description lines, indented further, belong to them; the options of the other
# lines (usage, "Options :") are global.
help="$("$cli" --help)"
command=""
while IFS= read -r text; do
    if [[ "$text" =~ ^\ \ ([a-z][a-z-]*)(\ |$) ]]; then
        command="${BASH_REMATCH[1]}"
        offered=",$(replies "")," # the commands
        [[ "$offered" == *",$command,"* ]] || { echo "command $command is not offered" >&2; failures=$((failures + 1)); }
    elif [[ ! "$text" =~ ^\ \ \ \  ]]; then
        command=""
    fi
    for option in $(grep -oE '(^|[ [])--?[a-z][a-z-]*' <<<"$text" | tr -d ' ['); do
        offered=",$(replies "${command:+$command }-"),"
        [[ "$offered" == *",$option,"* ]] ||
            { echo "option $option${command:+ of $command} is not offered" >&2; failures=$((failures + 1)); }
    done
done <<<"$help"

if [ $failures -gt 0 ]; then
    echo "kor-cli completion: $failures failures" >&2
    exit 1
fi
echo "kor-cli completion: every case passed"
