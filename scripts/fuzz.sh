#!/usr/bin/env bash
# Builds the libFuzzer programs of fuzz/ with clang into build-fuzz/ (core layers under ASan and
# UBSan, files in clear but in the program of the encrypted form) and runs each for a bounded time, KOR_FUZZ_SECONDS (default 20) seconds,
# from its seed corpus fuzz/corpus/<program>/. New inputs are kept in build-fuzz/corpus/, never in
# the repository. A crash, a leak, a sanitizer report or a timeout fails the run; the input that
# caused it is left in build-fuzz/artifacts/<program>/ (turn it into a regression test in tests/).
#
#   scripts/fuzz.sh [PROGRAM...]     (default: every fuzz/fuzz_*.cpp)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

seconds="${KOR_FUZZ_SECONDS:-20}"
export KOR_BUILD_DIR=build-fuzz KOR_BUILD_TARGETS=fuzz_all
# -O1 with line tables only: what libFuzzer's runs need, and much quicker to compile than -O2 -g.
bash scripts/build.sh -DCMAKE_CXX_COMPILER=clang++ -DKOR_FUZZ=ON -DKOR_FUZZ_PLAINTEXT_FILES=ON -DKOR_BUILD_UI=OFF -DKOR_BUILD_BENCH=OFF \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 QT_LOGGING_RULES="kor.*=false"

programs=("$@")
if [ ${#programs[@]} -eq 0 ]; then
    for source in fuzz/fuzz_*.cpp; do
        programs+=("$(basename "$source" .cpp)")
    done
fi

failed=()
for name in "${programs[@]}"; do
    corpus="build-fuzz/corpus/$name"
    artifacts="build-fuzz/artifacts/$name"
    mkdir -p "$corpus" "$artifacts"
    echo "== $name ($seconds s)"
    if ! "build-fuzz/fuzz/$name" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$artifacts/" "$corpus" "fuzz/corpus/$name" 2>"build-fuzz/$name.log"; then
        tail -n 60 "build-fuzz/$name.log"
        failed+=("$name")
    else
        grep -E '^stat::(number_of_executed_units|new_units_added)' "build-fuzz/$name.log" || true
    fi
done

if [ ${#failed[@]} -gt 0 ]; then
    echo "Échec du fuzzing : ${failed[*]} (entrées dans build-fuzz/artifacts/)" >&2
    exit 1
fi
