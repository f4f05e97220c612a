#!/usr/bin/env bash
# Peak memory on the largest project (100 buildings × 50 measures of the sample catalogue), measured
# with heaptrack (peak heap) and /usr/bin/time (peak resident set):
#   1. kor-cli create, then kor-cli report (entry report, HTML and PDF);
#   2. kor opening the project file offscreen, until its main window is painted;
#   3. the main window offscreen on the same project, every page and dialog shown (the widget test
#      ScaleLargestWindow.HundredBuildingsOfFiftyMeasuresOnEveryPage, which also builds the project).
# The project's kor-cli input comes from the test generator (tests/support/LargestProject.h), written
# by the test ScaleLargestProject.KorCliCreatesAndReportsTheLargestProject.
#
#   scripts/measure-memory.sh      (build/ must hold kor, kor-cli and tests/test_ui)
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="${KOR_BUILD_DIR:-$root/build}"
for program in "$build/bin/kor" "$build/bin/kor-cli" "$build/tests/test_ui"; do
    [[ -x "$program" ]] || { echo "missing $program: build kor, kor-cli and test_ui first" >&2; exit 1; }
done
# heaptrack and /usr/bin/time are in the setup's list.
bash "$root/scripts/setup.sh"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_CACHE_HOME="$work/home/.cache"
export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 KOR_TEST_LOCALE=fr_CA QT_LOGGING_RULES='kor.*=false'

echo "Generating the largest project..." >&2
KOR_LARGEST_PROJECT_DIR="$work/largest" "$build/tests/test_ui" \
    --gtest_filter='ScaleLargestProject.KorCliCreatesAndReportsTheLargestProject' > "$work/generate.log" 2>&1 ||
    { cat "$work/generate.log" >&2; exit 1; }
input="$work/largest/largest-cli.json"

# Runs a command under heaptrack and /usr/bin/time; prints the label, the peak heap and the peak RSS.
measure() { # label, command...
    local label="$1"
    shift
    local trace="$work/trace-$RANDOM"
    /usr/bin/time -o "$work/time.txt" -f '%M' heaptrack -o "$trace" "$@" > "$work/run.log" 2>&1 ||
        { cat "$work/run.log" >&2; echo "$label: failed" >&2; return 1; }
    local peak
    peak="$(heaptrack_print "$trace".* 2>/dev/null | sed -n 's/^peak heap memory consumption: //p')"
    # The resident set of a second run without heaptrack (its own pages would count otherwise).
    /usr/bin/time -o "$work/time.txt" -f '%M' "$@" > /dev/null 2>&1 || true
    printf '%-46s peak heap %10s   peak RSS %6d MB\n' "$label" "$peak" "$(($(cat "$work/time.txt") / 1024))"
}

cli="$build/bin/kor-cli"
measure "kor-cli create (100 × 50)" "$cli" create "$input" -o "$work/largest.ovniv" --force
# --force: each command runs twice (with and without heaptrack) and replaces what the first wrote.
measure "kor-cli report, entry report HTML + PDF" "$cli" report "$work/largest.ovniv" -o "$work/r.html" \
    --pdf "$work/r.pdf" --force
measure "kor-cli report --summary, HTML + PDF" "$cli" report "$work/largest.ovniv" --summary -o "$work/s.html" \
    --pdf "$work/s.pdf" --force
(export KOR_STARTUP_TIMING=1; measure "kor opening the project (first paint)" "$build/bin/kor" "$work/largest.ovniv")
measure "window test: every page and dialog" "$build/tests/test_ui" \
    --gtest_filter='ScaleLargestWindow.HundredBuildingsOfFiftyMeasuresOnEveryPage'
