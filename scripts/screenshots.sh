#!/usr/bin/env bash
# Pictures of the main window as a user sees it: builds kor and kor-cli, makes a sample project with
# kor-cli from data/examples/ecole-batiments.json, then starts kor under a virtual X display (xvfb-run)
# in its screenshot mode (KOR_SCREENSHOTS), which saves one PNG per page and per tab of the "Fichier"
# menu, plus the welcome page and the menu without a project.
#
#   scripts/screenshots.sh [OUTPUT_FOLDER]     (default: build/screenshots)
set -euo pipefail
cd "$(dirname "$0")/.."

OUT="${1:-build/screenshots}"
mkdir -p "$OUT"
OUT="$(cd "$OUT" && pwd)"

# What only the pictures need: a virtual X server.
missing=()
for pkg in xvfb xauth; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$pkg")
    fi
done
if [ ${#missing[@]} -gt 0 ]; then
    as_root=()
    [ "$(id -u)" -ne 0 ] && as_root=(sudo)
    echo "Installation des paquets manquants : ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

if [ ! -x build/bin/kor ] || [ ! -x build/bin/kor-cli ]; then
    bash scripts/setup.sh
    bash scripts/build.sh
fi

WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
PROJECT="$WORK/ecole-batiments.ovniv"
build/bin/kor-cli create "$PWD/data/examples/ecole-batiments.json" -o "$PROJECT"

# The program's own settings stay away from the user's: a home of its own for this run.
export HOME="$WORK/home"
mkdir -p "$HOME"
export QT_LOGGING_RULES="${QT_LOGGING_RULES:-kor.*.info=false}"

run() { # folder, arguments...
    local folder="$1"
    shift
    KOR_SCREENSHOTS="$folder" xvfb-run -a -s "-screen 0 1400x1000x24" build/bin/kor "$@"
}

run "$OUT/sans-projet"
run "$OUT/projet" "$PROJECT"

echo "Captures d’écran :"
find "$OUT" -name '*.png' | sort
