#!/usr/bin/env bash
# Checks the package as a new user meets it, on fresh minimal Debian 12 systems:
#  1. a first system gets a bare clone of this repository's HEAD and builds the
#     package with the README's command, scripts/package.sh, as root without
#     sudo; lintian must report no error and no warning;
#  2. a second system installs it with `apt install ./zendro_*.deb` alone; the
#     programs, their modules and the Qt plugins must find every library,
#     `zendro --version` and `zendro-cli --version` must answer, and a first
#     start of `zendro` under xvfb-run must show its window.
#
#   sudo packaging/check-fresh.sh [WORK_DIR]
#
# Needs root, debootstrap and the network; takes many minutes. WORK_DIR
# (default /var/tmp/zendro-fresh) keeps the bare system made by debootstrap
# (WORK_DIR/base, made once and never changed) for the next run; each run
# copies it into WORK_DIR/build and WORK_DIR/install afresh. The .deb and the
# lintian report are left in WORK_DIR.
set -euo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
work=$(realpath -m "${1:-/var/tmp/zendro-fresh}")
mirror=${DEBIAN_MIRROR:-http://deb.debian.org/debian}

[ "$(id -u)" -eq 0 ] || { echo "check-fresh.sh must run as root" >&2; exit 2; }
for tool in debootstrap git unshare; do
    command -v $tool >/dev/null || { echo "check-fresh.sh needs $tool" >&2; exit 2; }
done

step() { printf '\n=== %s\n' "$*"; }

# Runs a command as root inside the system $1. The mounts live in a mount
# namespace of their own, so they end with the command and the system's
# folder never keeps a mount that deleting it could reach through.
in_system() {
    local system=$1
    shift
    cp /etc/resolv.conf "$system/etc/resolv.conf"
    unshare --mount --propagation private -- sh -c '
        system=$1; shift
        mount -t proc proc "$system/proc"
        mount --rbind /sys "$system/sys"
        mount --rbind /dev "$system/dev"
        exec chroot "$system" /usr/bin/env -i HOME=/root TERM=dumb LANG=C.UTF-8 \
            PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@"
    ' in_system "$system" "$@"
}

fresh_system() {
    local system=$work/$1
    # No mount outlives in_system, so nothing but the copy itself is removed.
    rm -rf --one-file-system "$system"
    cp -a "$work/base" "$system"
}

mkdir -p "$work"
if [ ! -e "$work/base/.complete" ]; then
    step "Making a minimal Debian 12 with debootstrap (once)"
    rm -rf --one-file-system "$work/base"
    debootstrap --variant=minbase bookworm "$work/base" "$mirror"
    touch "$work/base/.complete"
fi

step "First system: a bare clone builds the package"
fresh_system build
git clone --quiet --no-local "$repo" "$work/build/root/zendro"
in_system "$work/build" sh -c 'cd /root/zendro && ./scripts/package.sh'
deb=$(cd "$work/build/root/zendro/build-deb" && echo zendro_*.deb)
cp "$work/build/root/zendro/build-deb/$deb" "$work/"

step "lintian: no error and no warning"
in_system "$work/build" sh -c \
    'DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends lintian >/dev/null'
in_system "$work/build" lintian --fail-on error,warning "/root/zendro/build-deb/$deb" |
    tee "$work/lintian.txt"

step "Second system: apt install ./$deb alone"
fresh_system install
cp "$work/$deb" "$work/install/root/"
in_system "$work/install" sh -c "apt-get update -qq && cd /root &&
    DEBIAN_FRONTEND=noninteractive apt install -y ./$deb"

step "Every program, its modules and the Qt plugins find their libraries"
in_system "$work/install" sh -c '
    missing=$(for file in /usr/bin/zendro /usr/bin/zendro-cli /usr/bin/zendro-pdf \
                          /usr/bin/zendro-trend /usr/lib/zendro/modules/zendro-*.so \
                          /usr/lib/*/qt6/plugins/*/*.so; do
                  ldd "$file" | sed -n "s|^\(.*not found\)|$file:\1|p"
              done)
    [ -z "$missing" ] || { echo "$missing"; exit 1; }'

step "--version and --help"
in_system "$work/install" zendro --version
in_system "$work/install" zendro-cli --version
in_system "$work/install" sh -c 'zendro --help >/dev/null && zendro-cli --help >/dev/null'

step "A first start of zendro under xvfb-run shows its window"
in_system "$work/install" sh -c \
    'DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends xvfb xauth x11-utils >/dev/null'
# The window is looked for until it shows; a start that ends before is a failure.
in_system "$work/install" xvfb-run -a sh -c '
    zendro & program=$!
    while kill -0 $program 2>/dev/null; do
        if xwininfo -name Zendro 2>/dev/null | grep -q IsViewable; then
            echo "zendro shows its window"
            kill $program
            exit 0
        fi
        sleep 1
    done
    wait $program
    echo "zendro ended before it showed a window (exit status $?)"
    exit 1'

step "All checks passed: $work/$deb"
