#!/usr/bin/env bash
# Runs the benchmarks by hand (never from CTest or scripts/test.sh: they take
# minutes to hours and want a quiet machine):
#   scripts/bench.sh [executable regex] [-- google benchmark arguments]
# builds nothing; it runs every build/bench/*/bench_* executable whose name
# matches (all without a regex) with a private PostgreSQL cluster started the
# way scripts/test.sh starts one, but with fsync on as a plant's server runs
# (VELMARIS_TEST_PG names it; the cases that have a PostgreSQL side run on it,
# the others on SQLite), keeps each executable's JSON output and prints one
# table of case, program, floor, ratio and goal (scripts/bench-table.py).
# BENCH_OUT=DIR keeps the JSON files there (a fresh temporary folder else);
# VELMARIS_BENCH_MACHINES etc. pass through to the executables.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${VELMARIS_BUILD_DIR:-$root/build}"
pattern="${1:-.}"
[ $# -gt 0 ] && shift
[ "${1:-}" = "--" ] && shift
extra=("$@")

out="${BENCH_OUT:-$(mktemp -d /tmp/velmaris-bench.XXXXXX)}"
mkdir -p "$out"

source "$root/scripts/private-postgres.sh"
pgdir=$(mktemp -d /tmp/velmaris-bench-pg.XXXXXX)
stop_cluster() {
  "${as_pg[@]}" "$pgbin/pg_ctl" -D "$pgdir/data" -m fast stop >/dev/null 2>&1 || true
  rm -rf "$pgdir"
}
trap stop_cluster EXIT
pg_start "$pgdir" 56432 "-c fsync=on -c max_connections=200 -c max_locks_per_transaction=256"
export VELMARIS_TEST_PG="host=127.0.0.1 port=$port user=postgres"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"

failed=0
while IFS= read -r exe; do
  name=$(basename "$exe")
  [[ "$name" =~ $pattern ]] || continue
  echo "== $name" >&2
  if ! "$exe" --benchmark_out="$out/$name.json" --benchmark_out_format=json \
    ${extra[@]+"${extra[@]}"} >"$out/$name.txt" 2>&1; then
    echo "   $name failed (see $out/$name.txt)" >&2
    failed=1
  fi
done < <(find "$build/bench" -type f -name 'bench_*' -perm -u+x | sort)

python3 "$root/scripts/bench-table.py" "$out"/*.json
echo "JSON and output in $out" >&2
exit $failed
