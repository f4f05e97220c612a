#!/usr/bin/env bash
# Proves that scripts/setup.sh brings, to an empty Debian 12 machine, everything the build and the
# scripts use, even on a machine where some package happens to be installed already. Every header
# outside the clone that the build included (read from the compiler's dependency files, *.d, of the
# build folders) and every program that the scripts, the tests and the build call must belong to a
# Debian package that is
#   - in the list of scripts/setup.sh (scripts/setup.sh --list),
#   - or on every Debian system (the packages of priority "required", the essential ones, and apt: what
#     the smallest debootstrap installs),
#   - or a dependency of one of those, as installed here (apt-cache depends --recurse --installed).
# Anything else fails the check, which names the file and the package to add to scripts/setup.sh.
# Run it after a build (.ci/run does, after scripts/test.sh); it takes a few seconds.
#
#   scripts/check-dependencies.sh [BUILD_FOLDER...]     (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
export LC_ALL=C # one byte order for sort and comm
clone="$(pwd -P)"
started=$SECONDS

# The programs that the scripts (scripts/, .ci/run, bench/run), the tests and the build call, found by
# reading them. Shell builtins and the tools of every Debian system (coreutils, grep, sed, find...)
# need no entry, nor does sudo (only used when setup.sh does not run as root).
PROGRAMS=(
    # the build: compilers, CMake and its package generator, the icon and changelog of the package
    g++ clang++ cmake ctest cpack pkg-config ccache rsvg-convert gzip
    # the tests (tests/): PDF text and pictures, installer signatures, an unwritable folder
    pdftotext pdfimages gpgv chattr
    # the package test (scripts/test-package.sh) and the package build (dpkg-shlibdeps)
    dpkg-deb dpkg-shlibdeps desktop-file-validate xmllint file update-mime-database ldd lintian appstreamcli
    man groff col
    # screenshots, measurements and benchmarks (scripts/screenshots.sh, measure-*.sh, bench/run)
    xvfb-run xauth /usr/bin/time heaptrack heaptrack_print python3
)

failures=()
fail() {
    failures+=("$*")
}

folders=("$@")
[ ${#folders[@]} -gt 0 ] || folders=(build)
for folder in "${folders[@]}"; do
    [ -d "$folder" ] || { echo "check-dependencies: no build folder $folder: build first" >&2; exit 1; }
done

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

# --- The packages a fresh machine gets ---------------------------------------------------------------
mapfile -t listed < <(bash scripts/setup.sh --list)
if [ ${#listed[@]} -eq 0 ]; then
    echo "check-dependencies: scripts/setup.sh --list printed no package" >&2
    exit 1
fi
dpkg-query -W -f='${Package}\t${Status}\t${Priority}\t${Essential}\n' |
    awk -F'\t' '$2 == "install ok installed"' >"$scratch/installed"
cut -f1 "$scratch/installed" | sort -u >"$scratch/installed-names"
not_installed="$(printf '%s\n' "${listed[@]}" | sort -u | comm -23 - "$scratch/installed-names")"
if [ -n "$not_installed" ]; then
    echo "check-dependencies: not installed, run scripts/setup.sh first: $(paste -sd' ' <<<"$not_installed")" >&2
    exit 1
fi
base=(apt)
mapfile -t -O 1 base < <(awk -F'\t' '$3 == "required" || $4 == "yes" { print $1 }' "$scratch/installed")
# Every package the list and the base need, installed here. apt-cache prints each package it reaches
# on a line of its own; it also names uninstalled alternatives, hence the intersection.
apt-cache depends --recurse --installed --no-recommends --no-suggests --no-conflicts --no-breaks \
    --no-replaces --no-enhances "${listed[@]}" "${base[@]}" 2>/dev/null |
    grep -v '^ ' | sed 's/:.*//' | sort -u | comm -12 - "$scratch/installed-names" >"$scratch/allowed"

# --- Who owns a file ---------------------------------------------------------------------------------
# Paths on stdin; prints "path<TAB>package[,package...]" for each path some package owns.
dpkg_owners() {
    { xargs -r -d '\n' dpkg -S 2>/dev/null || true; } |
        awk '!/^diversion by / {
            i = index($0, ": /")
            owners = substr($0, 1, i - 1)
            gsub(/:[a-z0-9]+/, "", owners)  # architecture qualifiers
            gsub(/, /, ",", owners)
            print substr($0, i + 2) "\t" owners
        }'
}

# owners FILE: "path<TAB>packages" for every path of FILE, packages empty when no package owns it.
# dpkg knows some files under another name: /bin/gzip for /usr/bin/gzip (merged /usr), the target of
# a link (alternatives, symlinked folders).
owners() {
    local paths="$1" path alias
    dpkg_owners <"$paths" >"$scratch/owned"
    awk -F'\t' 'FILENAME == ARGV[1] { owned[$1] = 1; next } !($0 in owned)' "$scratch/owned" "$paths" |
        while IFS= read -r path; do
            for alias in "$path" "$(realpath -e -- "$path" 2>/dev/null || true)"; do
                [ -n "$alias" ] || continue
                printf '%s\t%s\n' "$path" "$alias"
                case "$alias" in
                    /usr/bin/* | /usr/sbin/* | /usr/lib/*) printf '%s\t%s\n' "$path" "${alias#/usr}" ;;
                    /bin/* | /sbin/* | /lib/*) printf '%s\t%s\n' "$path" "/usr$alias" ;;
                esac
            done
        done >"$scratch/aliases"
    cut -f2 "$scratch/aliases" | sort -u | dpkg_owners >"$scratch/alias-owned"
    awk -F'\t' '
        FILENAME == ARGV[1] { owner[$1] = $2; next }
        FILENAME == ARGV[2] { aliasOwner[$1] = $2; next }
        FILENAME == ARGV[3] { if (!($1 in owner) && ($2 in aliasOwner)) owner[$1] = aliasOwner[$2]; next }
        { print $0 "\t" owner[$0] }
    ' "$scratch/owned" "$scratch/alias-owned" "$scratch/aliases" "$paths"
}

# refused FILE: the "path<TAB>packages" lines of FILE none of whose packages a fresh machine gets.
refused() {
    awk -F'\t' '
        FILENAME == ARGV[1] { allowed[$1] = 1; next }
        { n = split($2, packages, ","); for (i = 1; i <= n; i++) if (packages[i] in allowed) next; print }
    ' "$scratch/allowed" "$1"
}

# explain KIND PATH PACKAGES [WHERE]: the failure of one refused file.
explain() {
    if [ -z "$3" ]; then
        fail "$1 $2${4:-} belongs to no Debian package: use one that a package installs"
    else
        fail "$1 $2${4:-} belongs to $3, which scripts/setup.sh does not install: add ${3%%,*} to its list"
    fi
}

# --- Headers -----------------------------------------------------------------------------------------
mapfile -d '' depfiles < <(find "${folders[@]}" -name '*.d' -type f -print0 2>/dev/null)
if [ ${#depfiles[@]} -eq 0 ]; then
    echo "check-dependencies: no compiler dependency file (*.d) in ${folders[*]}: build first" >&2
    exit 1
fi
inside=("$clone/")
for folder in "${folders[@]}"; do
    inside+=("$(cd "$folder" && pwd -P)/")
done
# Make syntax: targets end with ":", lines go on after "\", a space in a name is "\ ". Paths inside the
# clone are relative when ccache rewrites them (scripts/build.sh), absolute otherwise.
printf '%s\0' "${depfiles[@]}" | xargs -0 cat |
    sed -e 's/\\ /\x01/g' | tr ' \t\\' '\n\n\n' | tr '\001' ' ' |
    grep '^/' | grep -v ':$' | sort -u |
    xargs -r -d '\n' realpath -m -s -- |
    INSIDE="$(printf '%s\n' "${inside[@]}")" awk '
        BEGIN { n = split(ENVIRON["INSIDE"], prefixes, "\n") }
        { for (i = 1; i <= n; i++) if (prefixes[i] != "" && index($0, prefixes[i]) == 1) next; print }
    ' | sort -u >"$scratch/headers"
owners "$scratch/headers" >"$scratch/header-owners"
# One failure per missing package: its first header, where it was included (one dependency file that
# names it) and how many more headers it has.
refused "$scratch/header-owners" |
    awk -F'\t' '
        $2 == "" { print 1 "\t" $1 "\t"; next }
        !($2 in first) { first[$2] = $1; order[++n] = $2 }
        { count[$2]++ }
        END { for (i = 1; i <= n; i++) print count[order[i]] "\t" first[order[i]] "\t" order[i] }
    ' >"$scratch/header-refused"
# (The packages last: read would merge the two tabs around an empty field.)
while IFS=$'\t' read -r count header packages; do
    depfile="$(grep -lF -- "$header" "${depfiles[@]}" 2>/dev/null | head -n 1 || true)"
    where="${depfile:+, included by ${depfile%.d}}"
    case "$count" in
        1) ;;
        2) where+=", and 1 more header of that package" ;;
        *) where+=", and $((count - 1)) more headers of that package" ;;
    esac
    explain header "$header" "$packages" "${where:+ (${where#, })}"
done <"$scratch/header-refused"

# --- Programs ----------------------------------------------------------------------------------------
: >"$scratch/programs"
# Looked up as a fresh machine finds them: on Debian's own folders, not on this shell's PATH, which may
# lead to programs of other origins (/usr/local, a Python or Node version manager...).
for program in "${PROGRAMS[@]}"; do
    if path="$(PATH=/usr/sbin:/usr/bin:/sbin:/bin command -v -- "$program")" && [[ "$path" == /* ]]; then
        echo "$path" >>"$scratch/programs"
    else
        fail "program $program is not installed: install the package that provides it and add it to scripts/setup.sh"
    fi
done
owners "$scratch/programs" >"$scratch/program-owners"
while IFS=$'\t' read -r path packages; do
    explain program "$path" "$packages"
done < <(refused "$scratch/program-owners")

if [ ${#failures[@]} -gt 0 ]; then
    printf 'check-dependencies: %s\n' "${failures[@]}" >&2
    exit 1
fi
echo "check-dependencies: $(wc -l <"$scratch/headers") headers and ${#PROGRAMS[@]} programs, all from the" \
    "packages of scripts/setup.sh ($((SECONDS - started)) s)"
