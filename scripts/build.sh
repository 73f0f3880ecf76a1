#!/usr/bin/env bash
# Installs the Debian packages Zendro needs when they are missing, then
# configures and builds everything into build/ (or $ZENDRO_BUILD_DIR).
# Arguments are passed to CMake when it configures.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${ZENDRO_BUILD_DIR:-$root/build}

# file and dpkg-dev (dpkg-shlibdeps) are for the Debian package's dependencies.
# libqt6opengl6-dev: Qt Charts needs its CMake files, yet its -dev package does not depend on it.
packages=(cmake g++ make pkg-config libgl-dev qt6-base-dev qt6-svg-dev qt6-translations-l10n
          qt6-l10n-tools qt6-tools-dev qt6-tools-dev-tools qt6-charts-dev libqt6opengl6-dev
          libgtest-dev libgmock-dev libbenchmark-dev libcli11-dev libboost-math-dev
          fonts-noto-cjk fonts-wine file dpkg-dev poppler-utils)
missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
        missing+=("$package")
done
if ((${#missing[@]})); then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    echo "Installing: ${missing[*]}"
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

# A compiler cache, where one is installed, makes rebuilds of other checkouts quick.
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" "$@"
cmake --build "$build" -j"$(nproc)"
