#!/usr/bin/env bash
# scripts/setup.sh on a machine where another installation still runs: it
# waits for it (saying so) before it calls apt-get, and lets apt wait for the
# lock too. The package tools are stand-ins that only note their calls.
source "$(dirname "$0")/StubTools.sh"
cat >"$bin/dpkg-query" <<'STUB'
#!/usr/bin/env bash
exit 1
STUB
cat >"$bin/id" <<'STUB'
#!/usr/bin/env bash
echo 0
STUB
# The other installation runs through the first two looks.
cat >"$bin/pgrep" <<STUB
#!/usr/bin/env bash
n=\$(cat "$work/looks" 2>/dev/null || echo 0)
echo \$((n + 1)) >"$work/looks"
echo "pgrep" >>"$log"
[ "\$n" -lt 2 ]
STUB
cat >"$bin/sleep" <<'STUB'
#!/usr/bin/env bash
exit 0
STUB
cat >"$bin/apt-get" <<STUB
#!/usr/bin/env bash
echo "apt-get \$*" >>"$log"
STUB
chmod +x "$bin"/*
out=$(PATH="$bin:$PATH" bash "$root/scripts/setup.sh")
fail() { echo "FAIL: $*"; echo "--- output"; echo "$out"; echo "--- calls"; cat "$log"; exit 1; }
grep -q "waiting for it to finish" <<<"$out" || fail "no word of the wait"
first_apt=$(grep -n '^apt-get' "$log" | head -1 | cut -d: -f1)
last_look=$(grep -n '^pgrep' "$log" | tail -1 | cut -d: -f1)
[ -n "$first_apt" ] || fail "apt-get never ran"
[ "$(grep -c '^pgrep' "$log")" -eq 3 ] || fail "looked $(grep -c '^pgrep' "$log") times, not until the other one ended"
[ "$last_look" -lt "$first_apt" ] || fail "apt-get ran while the other installation did"
grep '^apt-get' "$log" | grep -vq 'DPkg::Lock::Timeout=' && fail "an apt-get call without a lock wait"
echo "ok"
