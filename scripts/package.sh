#!/usr/bin/env bash
# Builds the Debian package build-deb/zendro_VERSION_ARCH.deb (the programs
# only, without tests and benchmarks). With --install it then installs it with
# its dependencies through apt, as root or through sudo.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$root/build-deb
case "${1:-}" in
    "" | --install) ;;
    *) echo "usage: $0 [--install]" >&2; exit 2 ;;
esac

ZENDRO_BUILD_DIR=$build "$root/scripts/build.sh" -DZENDRO_DEB=ON -DZENDRO_TESTS=OFF -DZENDRO_BENCH=OFF
rm -f "$build"/zendro_*.deb
(cd "$build" && cpack -G DEB)
package=$(echo "$build"/zendro_*.deb)
echo "Package: $package"

if [ "${1:-}" = --install ]; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y "$package"
fi
