#!/usr/bin/env bash
# Runs some cases of a GoogleTest executable in one process, for CTest
# (cmake/TestShards.cmake): run-test-shard.sh RECORD-DIR NAME EXECUTABLE FILTER.
# Each case that ends is recorded in RECORD-DIR/NAME.cases (milliseconds,
# result, case), so that a run counts its cases and names its slowest; the
# cases at fault of a failed shard are listed in RECORD-DIR/NAME.failed.
#
# A failed shard shows the output of its failed cases, names them, and runs
# each once more on its own: whether it fails there too tells a fault of the
# case from what an earlier case of its shard left behind. It still fails.
# A shard whose process failed outside any case (a leak report at its end)
# runs each of its cases on its own to name the one at fault.
# Only the leak checker's known crash runs a shard again for its result: its
# tracer thread now and then crashes while it stops a busy process ("Tracer
# caught signal"), after every case passed, a fault of the checker and not of
# the code; the shard then runs once more, and that run counts.
set -uo pipefail
record_dir=$1 name=$2 executable=$3 filter=$4
mkdir -p "$record_dir"
base="$record_dir/$(printf '%s' "$name" | tr -c 'A-Za-z0-9_.\n-' '_')"
record="$base.cases" named="$base.failed"
rm -f "$named"
log=$(mktemp /tmp/velmaris-shard.XXXXXX)
trap 'rm -f "$log" "$log.alone"' EXIT

# run FILTER LOG: the cases' output goes to LOG, the status is the process's.
run() {
  "$executable" --gtest_filter="$1" >"$2" 2>&1
}

# The cases that ended, as "milliseconds<TAB>result<TAB>case".
ended() {
  sed -nE 's/^\[ +(OK|FAILED|SKIPPED) +\] ([^ ,]+)(, where .*)? \(([0-9]+) ms\)$/\4\t\1\t\2/p' "$1"
}

# The output of one case, from its start to the next case's.
case_output() {
  awk -v wanted="$2" '/^\[ RUN      \] /{ shown = ($4 == wanted) } shown' "$1"
}

# The case that started and never ended: the process died in it.
unfinished() {
  awk '/^\[ RUN      \] /{ open = $4 } /^\[ +(OK|FAILED|SKIPPED) +\] [^ ]+.* \([0-9]+ ms\)$/{ open = "" }
    END { if (open != "") print open }' "$1"
}

tracer_crash_only() {
  grep -q 'Tracer caught signal' "$1" && grep -q '^\[  PASSED  \] ' "$1" &&
    ! grep -q '^\[  FAILED  \] ' "$1" && [ -z "$(unfinished "$1")" ] &&
    ! grep -qE 'ERROR: (AddressSanitizer|LeakSanitizer: detected)|runtime error:' "$1"
}

run "$filter" "$log"
status=$?
if [ "$status" -ne 0 ] && tracer_crash_only "$log"; then
  echo "The leak checker's tracer crashed after every case passed; the cases run once more:"
  grep -m 1 'Tracer caught signal' "$log"
  run "$filter" "$log"
  status=$?
fi
ended "$log" >"$record"
if [ "$status" -eq 0 ]; then
  grep -E '^\[(==========|  PASSED  |  SKIPPED )\] ' "$log"
  exit 0
fi

failed=$(awk -F'\t' '$2 == "FAILED" { print $3 }' "$record")
crashed=$(unfinished "$log")
# The process died in a case: it counts as run, and failed.
[ -z "$crashed" ] || printf '0\tFAILED\t%s\n' "$crashed" >>"$record"
at_fault=$(printf '%s\n%s\n' "$failed" "$crashed" | sed '/^$/d')
: >"$named"
if [ -n "$at_fault" ]; then
  for case in $at_fault; do
    case_output "$log" "$case"
  done
  echo "Failed in $name (status $status):"
  for case in $at_fault; do
    if [ "$case" = "$crashed" ]; then echo "  $case (the process ended in it)"; else echo "  $case"; fi
    echo "$case" >>"$named"
  done
  echo "Each runs once more on its own:"
  for case in $at_fault; do
    if run "$case" "$log.alone"; then
      echo "  $case passes on its own: it depends on what an earlier case of $name left behind"
    else
      echo "----- $case on its own -----"
      cat "$log.alone"
      echo "  $case fails on its own too"
    fi
  done
else
  # Nothing failed inside a case: the end of the process did.
  awk '/^\[==========\] .* ran\./{ shown = 1 } shown' "$log"
  echo "$name failed (status $status) after its cases; each runs on its own:"
  for case in $(tr ':' '\n' <<<"$filter"); do
    run "$case" "$log.alone" && continue
    echo "----- $case on its own -----"
    cat "$log.alone"
    echo "  $case fails on its own"
    echo "$case" >>"$named"
  done
  [ -s "$named" ] || { echo "  every case passes on its own"; echo "$name" >>"$named"; }
fi
exit 1
