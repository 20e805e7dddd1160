#!/usr/bin/env bash
# velmaris-server started for the first time with a file store folder that
# does not exist yet: it makes the folder and listens.
set -euo pipefail
server=$1
work=$(mktemp -d)
pid=""
trap '[ -z "$pid" ] || kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
store="$work/store/files"
cat >"$work/server.ini" <<INI
[Messaging]
Secret=first-start
FileStorage=$store
INI
QT_QPA_PLATFORM=offscreen "$server" --config "$work/server.ini" --port 0 >"$work/out" 2>&1 &
pid=$!
for _ in $(seq 300); do
  [ -d "$store" ] && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
fail() { echo "FAIL: $*"; echo "--- output"; cat "$work/out"; exit 1; }
[ -d "$store" ] || fail "the file store folder was not made"
kill -0 "$pid" 2>/dev/null || fail "the server ended"
grep -q "uploads will fail" "$work/out" && fail "warned that uploads will fail"
echo "ok"
