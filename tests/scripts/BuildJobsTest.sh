#!/usr/bin/env bash
# VELMARIS_JOBS sets how many jobs scripts/build.sh builds with; without it
# the build tool chooses.
source "$(dirname "$0")/StubTools.sh"
printf '#!/usr/bin/env bash\necho "cmake $*" >>"%s"\n[ "$1" = -S ] && touch "$4/build.ninja"\nexit 0\n' "$log" >"$bin/cmake"
chmod +x "$bin/cmake"
fail() { echo "FAIL: $*"; echo "--- calls"; cat "$log" 2>/dev/null; exit 1; }
mkdir -p "$work/build"
# Each case: the value of VELMARIS_JOBS ("-" for none) and the options the
# build gets.
while read -r jobs expected; do
  [ "$jobs" = - ] && jobs=
  : >"$log"
  env ${jobs:+VELMARIS_JOBS=$jobs} VELMARIS_BUILD_DIR="$work/build" PATH="$bin:$PATH" \
    bash "$root/scripts/build.sh" || fail "build with jobs '$jobs' failed"
  built=$(grep '^cmake --build' "$log")
  [ "$built" = "cmake --build $work/build${expected:+ $expected}" ] || fail "jobs '$jobs' built as '$built'"
done <<'CASES'
3  --parallel 3
-
CASES
echo "ok"
