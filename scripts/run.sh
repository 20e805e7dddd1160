#!/usr/bin/env bash
# Installs what is missing, builds, and starts the desktop program on the
# embedded database (created in the data folder on first start).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$root/scripts/setup.sh"
bash "$root/scripts/build.sh"
exec "${VELMARIS_BUILD_DIR:-$root/build}/bin/velmaris" "$@"
