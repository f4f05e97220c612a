#!/usr/bin/env bash
# The manual pages render without a warning of man or groff, and the page of kor-cli has an entry for
# every command of `kor-cli --help` and names every option it lists.
#
#   manual-pages.sh KOR_CLI PAGE...     (pages as built, kor-cli.1, or as installed, kor-cli.1.gz)
set -euo pipefail
cli="$1"
shift
export LC_ALL=C.UTF-8 MANWIDTH=80

failures=0
fail() {
    echo "manual pages: $*" >&2
    failures=$((failures + 1))
}

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

cli_page=""
for page in "$@"; do
    # As lintian reads them: every warning of the man macros and of groff, UTF-8 text.
    if ! man --warnings -E UTF-8 -l -Tutf8 -Z "$page" >/dev/null 2>"$scratch/warnings" || [ -s "$scratch/warnings" ]; then
        fail "$page does not render cleanly:"
        cat "$scratch/warnings" >&2
    fi
    [[ "$(basename "$page")" == kor-cli.1* ]] && cli_page="$page"
done
[ -n "$cli_page" ] || { echo "manual pages: no page of kor-cli given" >&2; exit 1; }

man -l "$cli_page" 2>/dev/null | col -b >"$scratch/kor-cli.txt"
# The commands are the help's lines indented by two spaces that begin with a name; options are the
# words that begin with "-" anywhere in the help.
help="$("$cli" --help)"
while read -r command; do
    grep -qE "^ +$command( |$)" "$scratch/kor-cli.txt" || fail "kor-cli(1) has no entry for the command $command"
done < <(sed -nE 's/^  ([a-z][a-z-]*)( .*|$)/\1/p' <<<"$help")
while read -r option; do
    grep -qE -- "(^|[^a-z-])$option([^a-z-]|$)" "$scratch/kor-cli.txt" || fail "kor-cli(1) does not name the option $option"
done < <(grep -oE '(^|[ [])--?[a-z][a-z-]*' <<<"$help" | tr -d ' [' | sort -u)

[ $failures -eq 0 ] || exit 1
echo "manual pages: $# pages render cleanly; kor-cli(1) covers kor-cli --help"
