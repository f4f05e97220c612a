#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
# With --sanitize, builds the core layers under AddressSanitizer and UndefinedBehaviorSanitizer
# in build-sanitize/ and runs the core tests there.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

if [ "${1:-}" = "--sanitize" ]; then
    export KOR_BUILD_DIR=build-sanitize
    bash scripts/build.sh -DKOR_SANITIZE=ON -DKOR_WERROR=ON -DKOR_BUILD_UI=OFF -DKOR_BUILD_BENCH=OFF
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    cd build-sanitize && ctest -L core --output-on-failure -j2
else
    bash scripts/build.sh -DKOR_WERROR=ON
    cd build && ctest --output-on-failure -j2
fi
