# Runs the tests of one build with CTest and says what ran. Sourced by
# scripts/test.sh and scripts/sanitize.sh: run_suite TITLE BUILD-DIR CTEST-ARGS...
# CTest runs the cases of each GoogleTest executable a few per process
# (cmake/TestShards.cmake); a -R among the arguments picks cases by name
# instead, each in a process of its own, so that they are the tests CTest knows.
# At its end the run prints how many cases ran in how many processes, the
# cases that failed and its ten slowest cases, and adds that under TITLE to
# $VELMARIS_SUITE_REPORT (when set); $suite_ran says "N test cases in P
# processes" for the phase's line. A failed case fails the run: only the leak
# checker's known crash runs a shard again (cmake/run-test-shard.sh).
# A build folder without CTest's timings of an earlier run (a fresh machine)
# starts from tests/test-costs.txt, so that the slowest processes start first
# rather than last; CTest keeps its own timings from then on.
run_suite() {
  local title=$1 build=$2
  shift 2
  local previous="" selected=""
  for arg in "$@"; do
    case "$previous" in -R | --tests-regex) selected=$arg ;; esac
    previous=$arg
  done
  rm -rf "$build/Testing/cases"
  local costs="$build/Testing/Temporary/CTestCostData.txt"
  if [ ! -e "$costs" ]; then
    mkdir -p "$(dirname "$costs")"
    cp "$(dirname "${BASH_SOURCE[0]}")/../tests/test-costs.txt" "$costs"
  fi
  local status=0 counts
  VELMARIS_TEST_CASES=$selected ctest --test-dir "$build" --output-on-failure \
    --test-output-size-failed 4194304 --output-junit "$build/Testing/junit.xml" \
    -j "${VELMARIS_JOBS:-$(nproc)}" "$@" || status=$?
  counts=$(mktemp /tmp/velmaris-counts.XXXXXX)
  {
    echo "$title:"
    python3 "$(dirname "${BASH_SOURCE[0]}")/test-summary.py" "$build/Testing/junit.xml" \
      "$build/Testing/cases" "$counts"
  } | tee -a "${VELMARIS_SUITE_REPORT:-/dev/null}"
  suite_ran=$(awk -F'\t' '{ printf "%d test cases in %d processes", $1, $2 }' "$counts")
  rm -f "$counts"
  return $status
}
