#!/usr/bin/env bash
# scripts/setup.sh run by a normal user on a machine without sudo: it says how
# to go on (as root, or with sudo installed) and calls no package tool. The
# tools are stand-ins; the PATH holds nothing else, so no sudo is found.
source "$(dirname "$0")/StubTools.sh"
for tool in bash grep; do ln -s "$(command -v "$tool")" "$bin/$tool"; done
cat >"$bin/dpkg-query" <<'STUB'
#!/usr/bin/env bash
exit 1
STUB
cat >"$bin/id" <<'STUB'
#!/usr/bin/env bash
echo 1000
STUB
for tool in apt-get pgrep sleep; do
  printf '#!/usr/bin/env bash\necho "%s $*" >>"%s"\n' "$tool" "$log" >"$bin/$tool"
done
chmod +x "$bin"/*
status=0
out=$(PATH="$bin" "$bin/bash" "$root/scripts/setup.sh" 2>&1) || status=$?
fail() { echo "FAIL: $*"; echo "--- output"; echo "$out"; echo "--- calls"; cat "$log" 2>/dev/null; exit 1; }
[ "$status" -ne 0 ] || fail "exit status 0 with nothing installed"
[ "$status" -ne 127 ] || fail "stopped on a command not found"
grep -q "as root" <<<"$out" || fail "does not say to run it as root"
grep -q "install sudo" <<<"$out" || fail "does not say to install sudo"
[ ! -s "$log" ] || fail "called a package tool first"
echo "ok"
