#!/usr/bin/env bash
# Builds the project with AddressSanitizer + UndefinedBehaviorSanitizer (Debug,
# no benchmarks) into build-sanitize/ (or $VELMARIS_SANITIZE_BUILD_DIR) and runs
# the suite there (as scripts/suite.sh says); any sanitizer report fails its
# test. Extra arguments go to ctest; VELMARIS_JOBS=N builds and tests N at a
# time. PostgreSQL cases need VELMARIS_TEST_PG, as scripts/test.sh sets it.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${VELMARIS_SANITIZE_BUILD_DIR:-$root/build-sanitize}"
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$root}" CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"
source "$root/scripts/phases.sh"
source "$root/scripts/suite.sh"
build_log=$(mktemp /tmp/velmaris-build.XXXXXX)
trap 'rm -f "$build_log"' EXIT

phase_begin "sanitized build"
cmake -S "$root" -B "$build" -G Ninja -Wno-dev -DCMAKE_BUILD_TYPE=Debug \
  -DVELMARIS_SANITIZE=ON -DVELMARIS_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" ${VELMARIS_JOBS:+--parallel "$VELMARIS_JOBS"} | tee "$build_log"
phase_end "$(build_steps "$build_log")"

# An 8 MiB quarantine of freed blocks (instead of 256) still catches a use
# after free close to the free, and keeps the tests' memory ceilings meaningful.
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:strict_init_order=1:check_initialization_order=1:quarantine_size_mb=8${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export LSAN_OPTIONS="suppressions=$root/tests/sanitizers/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
phase_begin "sanitized tests"
result=0
run_suite "Sanitized tests" "$build" "$@" || result=$?
phase_end "$suite_ran"
exit $result
