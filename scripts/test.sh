#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
# With --sanitize, builds the core layers under AddressSanitizer and UndefinedBehaviorSanitizer in
# build-sanitize/ and runs the core tests there; --sanitize-all builds everything (widgets included)
# and runs the whole suite (what .ci/run does). Any report fails the run. The only leaks forgiven are
# those inside system libraries listed, with their reasons, in scripts/lsan.supp.
set -euo pipefail
cd "$(dirname "$0")/.."
# Tests and the programs they start read and write file names with accents: a UTF-8 locale.
export LC_ALL=C.UTF-8
bash scripts/setup.sh

if [ "${1:-}" = "--sanitize" ] || [ "${1:-}" = "--sanitize-all" ]; then
    # Also for the build, which runs the sanitized kor-cli to make the sample catalogue.
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
    export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    export KOR_BUILD_DIR=build-sanitize
    # -O1 with line tables: what the sanitizers' reports need (file and line of each frame), and
    # a much quicker compilation than -O2 with full debugging information.
    sanitize_flags=(-DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG")
    if [ "$1" = "--sanitize-all" ]; then
        bash scripts/build.sh -DKOR_SANITIZE=ON -DKOR_WERROR=ON -DKOR_BUILD_UI=ON -DKOR_BUILD_BENCH=OFF "${sanitize_flags[@]}"
        cd build-sanitize && ctest --output-on-failure -j2
    else
        bash scripts/build.sh -DKOR_SANITIZE=ON -DKOR_WERROR=ON -DKOR_BUILD_UI=OFF -DKOR_BUILD_BENCH=OFF "${sanitize_flags[@]}"
        cd build-sanitize && ctest -L core --output-on-failure -j2
    fi
else
    bash scripts/build.sh -DKOR_WERROR=ON
    cd build && ctest --output-on-failure -j2
fi
