#!/usr/bin/env bash
# cmake/run-test-shard.sh on a stand-in GoogleTest executable: a passing shard
# records its cases; a failed case is named, runs once more on its own and
# fails the shard, and its neighbour's leftovers are told from its own fault;
# the process dying in a case names that case; a report after the cases names
# the case that causes it; only the leak checker's tracer crash runs the shard
# again, once.
source "$(dirname "$0")/StubTools.sh"
# The stand-in: each case of --gtest_filter passes, except
#   Bad.Fails        fails
#   Bad.Dies         ends the process
#   Left.NeedsClean  fails after Left.Dirties in the same process
#   Leak.Leaks       passes, and the process reports a leak at its end;
# $work/tracer holds how many more runs end in the tracer's crash.
cat >"$bin/cases" <<STUB
#!/usr/bin/env bash
echo "cases \$*" >>"$log"
filter=\${1#--gtest_filter=}
dirty=0 leak=0 failed=0
echo "[==========] Running some tests."
for case in \${filter//:/ }; do
  echo "[ RUN      ] \$case"
  case \$case in
    Bad.Fails) echo "x.cpp:1: Failure"; echo "[  FAILED  ] \$case (3 ms)"; failed=1 ;;
    Bad.Dies) echo "==1==ERROR: AddressSanitizer: heap-use-after-free"; exit 1 ;;
    Left.Dirties) dirty=1; echo "[       OK ] \$case (2 ms)" ;;
    Left.NeedsClean)
      if [ \$dirty = 1 ]; then echo "[  FAILED  ] \$case (1 ms)"; failed=1; else echo "[       OK ] \$case (1 ms)"; fi ;;
    Leak.Leaks) leak=1; echo "[       OK ] \$case (5 ms)" ;;
    *) echo "[       OK ] \$case (4 ms)" ;;
  esac
done
echo "[==========] Some tests ran. (9 ms total)"
[ \$failed = 1 ] && { echo "[  FAILED  ] some tests, listed below:"; exit 1; }
echo "[  PASSED  ] some tests."
[ \$leak = 1 ] && { echo "==1==ERROR: LeakSanitizer: detected memory leaks"; exit 23; }
crashes=\$(cat "$work/tracer" 2>/dev/null || echo 0)
if [ "\$crashes" -gt 0 ]; then
  echo \$((crashes - 1)) >"$work/tracer"
  echo "Tracer caught signal 11: addr=0x0 pc=0x1 sp=0x2"
  echo "==1==LeakSanitizer has encountered a fatal error."
  exit 1
fi
exit 0
STUB
chmod +x "$bin/cases"
fail() { echo "FAIL: $*"; echo "--- output"; echo "$out"; echo "--- calls"; cat "$log"; exit 1; }
records="$work/records"

# Each case: the shard's cases, the tracer's crashes to come, the status
# expected, the runs of the executable expected, and a text the output holds.
while IFS='|' read -r cases crashes status runs says; do
  : >"$log"
  echo "$crashes" >"$work/tracer"
  rm -rf "$records"
  got=0
  out=$(bash "$root/cmake/run-test-shard.sh" "$records" "shard[1/2]" "$bin/cases" "$cases" 2>&1) || got=$?
  [ "$got" -eq "$status" ] || fail "$cases: status $got, not $status"
  [ "$(wc -l <"$log")" -eq "$runs" ] || fail "$cases: $(wc -l <"$log") runs, not $runs"
  grep -qF -- "$says" <<<"$out" || fail "$cases: the output does not say '$says'"
done <<'CASES'
A.One:A.Two|0|0|1|[  PASSED  ]
A.One:Bad.Fails:A.Two|0|1|2|Bad.Fails fails on its own too
Left.Dirties:Left.NeedsClean|0|1|2|Left.NeedsClean passes on its own: it depends on what an earlier case of shard[1/2] left behind
A.One:Bad.Dies:A.Two|0|1|2|Bad.Dies (the process ended in it)
A.One:Leak.Leaks|0|1|3|Leak.Leaks fails on its own
A.One:A.Two|1|0|2|The leak checker's tracer crashed after every case passed
A.One:A.Two|2|1|4|every case passes on its own
CASES

# What the shard ran is recorded case by case, a failed one as failed, and
# the failed cases are named for the run's summary.
: >"$log"
echo 0 >"$work/tracer"
rm -rf "$records"
bash "$root/cmake/run-test-shard.sh" "$records" "shard[1/2]" "$bin/cases" "A.One:Bad.Fails" >/dev/null 2>&1 || true
recorded=$(cut -f2,3 "$records/shard_1_2_.cases" | tr '\t\n' ' ,')
[ "$recorded" = "OK A.One,FAILED Bad.Fails," ] || fail "recorded '$recorded'"
[ "$(cat "$records/shard_1_2_.failed")" = Bad.Fails ] || fail "named '$(cat "$records/shard_1_2_.failed")'"
echo "ok"
