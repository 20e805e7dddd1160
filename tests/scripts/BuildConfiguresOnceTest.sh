#!/usr/bin/env bash
# scripts/build.sh configures a build folder the first time only; later runs
# (every start through scripts/run.sh) go straight to the build, which
# configures itself again when a CMakeLists.txt changes.
source "$(dirname "$0")/StubTools.sh"
printf '#!/usr/bin/env bash\necho "cmake $*" >>"%s"\n[ "$1" = -S ] && touch "$4/build.ninja"\nexit 0\n' "$log" >"$bin/cmake"
chmod +x "$bin/cmake"
fail() { echo "FAIL: $*"; echo "--- calls"; cat "$log" 2>/dev/null; exit 1; }
build="$work/build"
mkdir -p "$build"
for run in first second; do
  VELMARIS_BUILD_DIR="$build" PATH="$bin:$PATH" bash "$root/scripts/build.sh" || fail "$run run failed"
done
[ "$(grep -c '^cmake -S' "$log")" -eq 1 ] || fail "configured other than once"
[ "$(grep -c '^cmake --build' "$log")" -eq 2 ] || fail "did not build at each run"
echo "ok"
