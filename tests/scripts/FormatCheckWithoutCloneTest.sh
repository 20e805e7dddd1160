#!/usr/bin/env bash
# The format check passes, saying why, on sources that are no git clone and
# on a machine without git: it has no changed lines to look at, and a test
# run must not fail on that alone.
source "$(dirname "$0")/StubTools.sh"
fail() { echo "FAIL: $*"; exit 1; }
mkdir -p "$work/sources/scripts"
cp "$root/scripts/check-format.sh" "$work/sources/scripts/"
# Each case: the PATH the check runs with.
for path in "$PATH" "$bin"; do
  said=$(cd "$work" && PATH="$path" /bin/bash "$work/sources/scripts/check-format.sh" 2>&1) \
    || fail "the check failed with PATH=$path: $said"
  case "$said" in
    *"no changed lines to check"*) ;;
    *) fail "the check did not say why with PATH=$path: $said" ;;
  esac
done
echo "ok"
