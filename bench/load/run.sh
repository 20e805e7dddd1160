#!/usr/bin/env bash
# The load test of one shared server, run by hand (not by CTest):
#   bench/load/run.sh [desktops] [handhelds] [seconds] [think ms]
# starts a private PostgreSQL cluster with fsync on, fills it (10,000
# machines, 1,000,000 performed-maintenance records), starts velmaris-server's
# handheld service on it, runs the desktop and handheld sessions as separate
# processes (build/bench/load/load_session) for the given time, and prints
# p50/p95/p99 per action, errors, the database server's CPU, lock waits and
# the memory per desktop (bench/load/report.py). ROWS sets the rows of a
# handheld's receipt (20); KEEP=1 keeps the working folder. SESSIONS_BUILD
# names another build (the sanitized one) whose server and sessions run
# while the fill still runs from VELMARIS_BUILD_DIR's.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build="${VELMARIS_BUILD_DIR:-$root/build}"
desktops=${1:-50}
handhelds=${2:-50}
seconds=${3:-120}
think=${4:-2000}
rows=${ROWS:-20}
fill_session="$build/bench/load/load_session"
session="${SESSIONS_BUILD:-$build}/bench/load/load_session"
server_bin="${SESSIONS_BUILD:-$build}/bin/velmaris-server"

source "$root/scripts/private-postgres.sh"
work=$(mktemp -d /tmp/velmaris-load.XXXXXX)
server_pid=""
sampler_pid=""
cleanup() {
  [ -z "$sampler_pid" ] || kill "$sampler_pid" 2>/dev/null || true
  [ -z "$server_pid" ] || kill "$server_pid" 2>/dev/null || true
  "${as_pg[@]}" "$pgbin/pg_ctl" -D "$work/data" -m fast stop >/dev/null 2>&1 || true
  [ "${KEEP:-0}" = 1 ] && echo "kept $work" || rm -rf "$work"
}
trap cleanup EXIT

# fsync on, as a plant's server runs; lock waits over 100 ms are logged.
pg_start "$work" 57432 "-c fsync=on -c max_connections=$((desktops + handhelds + 40)) -c log_lock_waits=on -c deadlock_timeout=100ms -c max_locks_per_transaction=256" "$work/postgres.log"
psql=("$pgbin/psql" -h 127.0.0.1 -p "$port" -U postgres -Atq)
"${psql[@]}" -c "CREATE DATABASE plant" postgres
export VELMARIS_LOAD_PORT=$port

echo "filling: $desktops desktop users, $handhelds handheld users, 10,000 machines, 1,000,000 records"
fill_start=$(date +%s)
"$fill_session" fill "$desktops" "$handhelds" 2>"$work/fill.err" >/dev/null || { cat "$work/fill.err"; exit 1; }
echo "filled in $(( $(date +%s) - fill_start )) s"

openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=localhost" \
  -addext "subjectAltName=DNS:localhost,IP:127.0.0.1" \
  -keyout "$work/key.pem" -out "$work/cert.pem" >/dev/null 2>&1
cat >"$work/server.conf" <<CONF
[Messaging]
Secret=load test secret
FileStorage=$work

[RemoteDb]
Certificate=$work/cert.pem
Key=$work/key.pem
Port=0
ListenAddress=127.0.0.1
MaxSessions=$((handhelds + 10))
# Every handheld of the test calls from this machine's address.
MaxSessionsPerDevice=$((handhelds + 10))
MaxConnectionsPerAddress=$((handhelds + 10))
# They log in all at once; an attempt counts as failed until its password is checked.
LoginFreeFailuresPerAddress=$((handhelds + 10))
Databases/PLANT/Backend=PostgreSQL
Databases/PLANT/Database=plant
Databases/PLANT/Host=127.0.0.1
Databases/PLANT/Port=$port
Databases/PLANT/User=postgres
CONF
"$server_bin" --config "$work/server.conf" --port 0 >/dev/null 2>"$work/server.log" &
server_pid=$!
service_port=""
for _ in $(seq 300); do
  service_port=$(sed -n 's/.*remote database listening on port \([0-9]*\).*/\1/p' "$work/server.log" | head -n 1)
  [ -n "$service_port" ] && break
  sleep 0.1
done
[ -n "$service_port" ] || { cat "$work/server.log"; exit 1; }
address="https://127.0.0.1:$service_port/nexusdb/PLANT"

# CPU of the database server: the postmaster with its live and ended backends.
postmaster=$(head -n 1 "$work/data/postmaster.pid")
pg_cpu_ticks() {
  local total
  total=$(awk '{print $14 + $15 + $16 + $17}' "/proc/$postmaster/stat")
  for child in $(pgrep -P "$postmaster"); do
    total=$((total + $(awk '{print $14 + $15}' "/proc/$child/stat" 2>/dev/null || echo 0)))
  done
  echo "$total"
}
cpu_before=$(pg_cpu_ticks)
# Sessions waiting for a lock, once a second.
( while true; do
    "${psql[@]}" -c "SELECT count(*) FROM pg_stat_activity WHERE wait_event_type = 'Lock'" plant \
      >>"$work/lockwaits" 2>/dev/null || true
    sleep 1
  done ) &
sampler_pid=$!

echo "running $desktops desktops and $handhelds handhelds for $seconds s (think time about $think ms)"
run_start=$(date +%s.%N)
pids=()
for i in $(seq "$desktops"); do
  "$session" desktop "$i" "$seconds" "$think" >"$work/desktop-$i.out" 2>"$work/desktop-$i.err" &
  pids+=($!)
done
for i in $(seq "$handhelds"); do
  "$session" handheld "$i" "$seconds" "$think" "$rows" "$address" "$work/cert.pem" \
    >"$work/handheld-$i.out" 2>"$work/handheld-$i.err" &
  pids+=($!)
done
failed=0
for pid in "${pids[@]}"; do wait "$pid" || failed=$((failed + 1)); done
run_end=$(date +%s.%N)
kill "$sampler_pid" 2>/dev/null || true
sampler_pid=""
kill "$server_pid" 2>/dev/null || true
wait "$server_pid" 2>/dev/null || true
server_pid=""
cpu_after=$(pg_cpu_ticks)

python3 "$root/bench/load/report.py" "$work" \
  --wall "$(echo "$run_end - $run_start" | bc)" \
  --cpu-seconds "$(echo "($cpu_after - $cpu_before) / $(getconf CLK_TCK)" | bc -l)" \
  --cores "$(nproc)" --failed-processes "$failed" \
  --lock-log-waits "$(grep -c 'still waiting for' "$work/postgres.log" || true)" \
  --deadlocks "$("${psql[@]}" -c "SELECT deadlocks FROM pg_stat_database WHERE datname = 'plant'" postgres)"
