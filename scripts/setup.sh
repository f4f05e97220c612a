#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running, testing and packaging KOR need: this list is
# the project's one list of build dependencies (the binary package built by CPack has none of its own).
# Quiet when everything is already there; uses sudo when not run as root.
#
#   scripts/setup.sh            install what is missing
#   scripts/setup.sh --list     print the list, one package a line (scripts/check-dependencies.sh reads it)
set -euo pipefail

PACKAGES=(
    # compilers and build
    build-essential cmake pkg-config git ccache clang libclang-rt-14-dev
    # libraries and their headers (minizip's unzip.h includes zlib.h, which libminizip-dev does not bring)
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-charts-dev libqt6opengl6-dev qt6-translations-l10n libgl-dev
    libsqlcipher-dev sqlcipher libssl-dev
    libminizip-dev zlib1g-dev libxlsxwriter-dev
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    # what the program and its tests run: report fonts, installer signatures, PDF text
    fonts-liberation gpgv poppler-utils
    # the Debian package and its test: icons, menu entry, file type, metadata, manual pages, lintian
    dpkg-dev file librsvg2-bin desktop-file-utils libxml2-utils shared-mime-info appstream man-db groff-base lintian
    # screenshots and measurements (scripts/screenshots.sh, measure-*.sh, bench/run)
    xvfb xauth time heaptrack python3
)

if [ "${1:-}" = "--list" ]; then
    printf '%s\n' "${PACKAGES[@]}"
    exit 0
fi

missing=()
for pkg in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$pkg")
    fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
if [ "$(id -u)" -ne 0 ]; then
    as_root=(sudo)
fi

echo "Installation des paquets manquants : ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
