#!/usr/bin/env bash
# Configures and builds KOR into build/ (or the folder given by KOR_BUILD_DIR).
# Extra arguments go to CMake's configure step, e.g. -DKOR_EDITION=KOR.
# Compilations go through ccache when it is installed. Its cache lives outside the clone
# (CCACHE_DIR, else ${XDG_CACHE_HOME:-~/.cache}/kor-ccache) and paths are hashed relative to the
# clone, so a fresh clone, or another build folder with the same options, reuses the objects.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${KOR_BUILD_DIR:-build}"
launcher=()
if command -v ccache >/dev/null 2>&1; then
    export CCACHE_DIR="${CCACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/kor-ccache}"
    export CCACHE_BASEDIR="$PWD"
    export CCACHE_NOHASHDIR=1
    export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-5G}"
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" "$@" >/dev/null
cmake --build "$build_dir" -j2 ${KOR_BUILD_TARGETS:+--target $KOR_BUILD_TARGETS}
