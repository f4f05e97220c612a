#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing KOR need.
# Quiet when everything is already there; uses sudo when not run as root.
set -euo pipefail

PACKAGES=(
    build-essential cmake pkg-config git
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-charts-dev libqt6opengl6-dev qt6-translations-l10n libgl-dev
    libsqlcipher-dev sqlcipher libssl-dev
    libminizip-dev libxlsxwriter-dev
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    fonts-liberation gpgv poppler-utils
    dpkg-dev file librsvg2-bin desktop-file-utils libxml2-utils shared-mime-info
    ccache clang libclang-rt-14-dev python3
)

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
