#!/usr/bin/env bash
# scripts/setup.sh on a machine with everything installed asks the package
# database once for all packages and installs nothing; with one package
# missing it installs just that one.
source "$(dirname "$0")/StubTools.sh"
cat >"$bin/dpkg-query" <<STUB
#!/usr/bin/env bash
echo "dpkg-query" >>"$log"
shift 2 # -W -f=…
for p in "\$@"; do
  [ "\$p" = "\${MISSING:-}" ] || echo "\$p install ok installed"
done
STUB
cat >"$bin/id" <<'STUB'
#!/usr/bin/env bash
echo 0
STUB
for tool in apt-get pgrep; do
  printf '#!/usr/bin/env bash\necho "%s $*" >>"%s"\nexit 1\n' "$tool" "$log" >"$bin/$tool"
done
sed -i 's/exit 1$/exit 0/' "$bin/apt-get"
chmod +x "$bin"/*
fail() { echo "FAIL: $*"; echo "--- output"; echo "$out"; echo "--- calls"; cat "$log" 2>/dev/null; exit 1; }

out=$(PATH="$bin:$PATH" bash "$root/scripts/setup.sh" 2>&1) || fail "exit status $? with everything installed"
[ "$(grep -c '^dpkg-query' "$log")" -eq 1 ] || fail "the package database asked more than once"
! grep -q '^apt-get' "$log" || fail "installed something with everything installed"

: >"$log"
out=$(MISSING=xauth PATH="$bin:$PATH" bash "$root/scripts/setup.sh" 2>&1) || fail "exit status $? with one package missing"
grep -q '^apt-get .*install .* xauth$' "$log" || fail "did not install the missing package"
! grep -q '^apt-get .*install .*cmake' "$log" || fail "installed a package already there"
echo "ok"
