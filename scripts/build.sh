#!/usr/bin/env bash
# Configures and builds the project into build/ (or $VELMARIS_BUILD_DIR);
# VELMARIS_JOBS=N builds N at a time (ninja's own choice without it).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${VELMARIS_BUILD_DIR:-$root/build}"
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$root}" CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"
# A configured build configures itself again when a CMakeLists.txt changes, so
# a start through scripts/run.sh does not pay for configuring every time.
[ -f "$build/build.ninja" ] || cmake -S "$root" -B "$build" -G Ninja -Wno-dev >/dev/null
cmake --build "$build" ${VELMARIS_JOBS:+--parallel "$VELMARIS_JOBS"}
