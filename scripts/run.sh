#!/usr/bin/env bash
# Builds Zendro and starts it; arguments are passed to the program.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/build.sh"
exec "$root/build/zendro" "$@"
