#!/usr/bin/env bash
# Installs what is missing, checks the formatting of the lines changed since
# main (scripts/check-format.sh) and the order of the areas and their libraries
# (scripts/check-area-order.sh, check-library-cycles.py), builds, starts a
# private PostgreSQL cluster on a
# loopback port, runs every test with CTest, then builds and runs them again
# under the sanitizers (scripts/sanitize.sh; VELMARIS_SKIP_SANITIZED=1 leaves
# that out), stops the cluster and fails when either run failed. Extra
# arguments go to ctest (e.g. -L pg, -R Money); the tests run as
# scripts/suite.sh says, a failed case fails the run. VELMARIS_JOBS=N builds
# and tests N at a time (by default ctest runs as many tests as there are
# cores). At the end it prints the wall time of each phase (set-up, plain
# build, plain tests, sanitized build, sanitized tests) with its build steps or
# test cases, and each run's failed and ten slowest cases.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${VELMARIS_BUILD_DIR:-$root/build}"
source "$root/scripts/phases.sh"
source "$root/scripts/suite.sh"
VELMARIS_PHASE_LOG=$(mktemp /tmp/velmaris-phases.XXXXXX)
VELMARIS_SUITE_REPORT=$(mktemp /tmp/velmaris-suites.XXXXXX)
build_log=$(mktemp /tmp/velmaris-build.XXXXXX)
export VELMARIS_PHASE_LOG VELMARIS_SUITE_REPORT

phase_begin set-up
bash "$root/scripts/setup.sh"
# The changed lines' formatting (scripts/check-format.sh); a failure names the
# files and fails the run once the tests have run.
format_result=0
bash "$root/scripts/check-format.sh" || format_result=1
# The order of the areas (scripts/check-area-order.sh) and the library graph
# without circles (scripts/check-library-cycles.py); a failure names the
# includes or the libraries and fails the run once the tests have run.
order_result=0
bash "$root/scripts/check-area-order.sh" "$root" || order_result=1
python3 "$root/scripts/check-library-cycles.py" "$root" || order_result=1
phase_end
phase_begin "plain build"
bash "$root/scripts/build.sh" | tee "$build_log"
phase_end "$(build_steps "$build_log")"

# The servers the tests talk to count to the set-up.
phase_begin set-up

source "$root/scripts/private-postgres.sh"
pgdir=$(mktemp -d /tmp/velmaris-pg.XXXXXX)

smtpdir=$(mktemp -d /tmp/velmaris-smtp.XXXXXX)
smtp_pid=""
ldapdir=$(mktemp -d /tmp/velmaris-ldap.XXXXXX)

stop_cluster() {
  "${as_pg[@]}" "$pgbin/pg_ctl" -D "$pgdir/data" -m immediate stop >/dev/null 2>&1 || true
  rm -rf "$pgdir"
  [ -z "$smtp_pid" ] || kill "$smtp_pid" 2>/dev/null || true
  rm -rf "$smtpdir"
  [ ! -f "$ldapdir/slapd.pid" ] || kill "$(cat "$ldapdir/slapd.pid")" 2>/dev/null || true
  rm -rf "$ldapdir"
  rm -f "$VELMARIS_PHASE_LOG" "$VELMARIS_SUITE_REPORT" "$build_log"
}
trap stop_cluster EXIT

pg_start "$pgdir" 55432 "-c fsync=off -c max_connections=200 -c max_locks_per_transaction=256"

export VELMARIS_TEST_PG="host=127.0.0.1 port=$port user=postgres"

# A private SMTP server with STARTTLS (a certificate made here) and a test
# login; the mail tests read what it stored. It names the port of its plain
# twin in its ready file.
smtp_port=$((port + 1))
mkdir -p "$smtpdir/store"
openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=localhost" \
  -addext "subjectAltName=DNS:localhost,IP:127.0.0.1" \
  -keyout "$smtpdir/key.pem" -out "$smtpdir/cert.pem" >/dev/null 2>&1
# The server says when it listens; a port another process took in the
# meantime makes it end, and the next port is tried.
for attempt in $(seq 20); do
  while (exec 3<>"/dev/tcp/127.0.0.1/$smtp_port") 2>/dev/null; do smtp_port=$((smtp_port + 1)); done
  /usr/bin/python3 "$root/tests/smtp/smtp_server.py" "$smtp_port" "$smtpdir/cert.pem" "$smtpdir/key.pem" \
    "$smtpdir/store" velmaris test-secret "$smtpdir/ready" >"$smtpdir/server.log" 2>&1 &
  smtp_pid=$!
  for _ in $(seq 100); do
    [ -e "$smtpdir/ready" ] && break
    kill -0 "$smtp_pid" 2>/dev/null || break
    sleep 0.1
  done
  [ -e "$smtpdir/ready" ] && break
  kill "$smtp_pid" 2>/dev/null || true
  smtp_pid=""
  [ "$attempt" -lt 20 ] || { tail -n 5 "$smtpdir/server.log"; exit 1; }
  smtp_port=$((smtp_port + 1))
done
# A private HTTPS and HTTP server (a certificate made here, trusted by the
# tests through their CA-file setting) that stores each request and answers
# what the test chose; the notification tests read the requests back.
httpdir=$(mktemp -d /tmp/velmaris-http.XXXXXX)
http_pid=""
stop_http() {
  [ -z "$http_pid" ] || kill "$http_pid" 2>/dev/null || true
  rm -rf "$httpdir"
}
trap 'stop_http; stop_cluster' EXIT
mkdir -p "$httpdir/store"
openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=localhost" \
  -addext "subjectAltName=DNS:localhost,IP:127.0.0.1" \
  -keyout "$httpdir/key.pem" -out "$httpdir/cert.pem" >/dev/null 2>&1
# Ports below 32768, so the plain one can stand in for a proxy (Param.ProxyPort).
https_port=31443
for attempt in $(seq 20); do
  while (exec 3<>"/dev/tcp/127.0.0.1/$https_port") 2>/dev/null; do https_port=$((https_port + 1)); done
  http_port=$((https_port + 1))
  while (exec 3<>"/dev/tcp/127.0.0.1/$http_port") 2>/dev/null; do http_port=$((http_port + 1)); done
  /usr/bin/python3 "$root/tests/http/http_server.py" "$https_port" "$http_port" "$httpdir/cert.pem" \
    "$httpdir/key.pem" "$httpdir/store" "$httpdir/ready" >"$httpdir/server.log" 2>&1 &
  http_pid=$!
  for _ in $(seq 100); do
    [ -e "$httpdir/ready" ] && break
    kill -0 "$http_pid" 2>/dev/null || break
    sleep 0.1
  done
  [ -e "$httpdir/ready" ] && break
  kill "$http_pid" 2>/dev/null || true
  http_pid=""
  [ "$attempt" -lt 20 ] || { tail -n 5 "$httpdir/server.log"; exit 1; }
  https_port=$((http_port + 1))
done
export VELMARIS_TEST_HTTP="$https_port $http_port $httpdir/cert.pem $httpdir/store"
# A private directory server (plain and LDAPS, a certificate made here) with
# a bind account and a few users, on ports below 32768 (the range of
# LDAPauth.Port); the system's own slapd stays unused.
VELMARIS_TEST_LDAP=$(bash "$root/tests/admin/directory/slapd/start.sh" "$ldapdir" 30389)
export VELMARIS_TEST_LDAP
export VELMARIS_TEST_SMTP="127.0.0.1 $smtp_port velmaris test-secret $smtpdir/cert.pem $smtpdir/store"
# Beside it, a plain relay without STARTTLS, storing into the same folder.
export VELMARIS_TEST_SMTP_PLAIN="127.0.0.1 $(cat "$smtpdir/ready")"
phase_end
set +e
phase_begin "plain tests"
run_suite "Plain tests" "$build" "$@"
result=$?
phase_end "$suite_ran"
if [ "${VELMARIS_SKIP_SANITIZED:-0}" != 1 ]; then
  bash "$root/scripts/sanitize.sh" "$@" || result=1
fi
set -e
[ "$format_result" -eq 0 ] || result=1
[ "$order_result" -eq 0 ] || result=1
phase_summary
cat "$VELMARIS_SUITE_REPORT"
exit $result
