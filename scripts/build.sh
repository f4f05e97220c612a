#!/usr/bin/env bash
# Configures and builds KOR into build/ (or the folder given by KOR_BUILD_DIR).
# Extra arguments go to CMake's configure step, e.g. -DKOR_EDITION=KOR.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${KOR_BUILD_DIR:-build}"
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$build_dir" -j2
