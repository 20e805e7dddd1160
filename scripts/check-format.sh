#!/usr/bin/env bash
# Checks that the C++ lines changed on this branch follow the committed
# .clang-format; names the files that do not and fails. "Changed" means every
# line that differs from the merge base with main (origin/main where the clone
# has it, as on CI, else the local main), committed or not; VELMARIS_FORMAT_BASE
# names another base. A clone without main checks the uncommitted changes only;
# sources that are no clone have nothing to check.
# Lines nobody touched are left alone, so formatting older code stays a change
# of its own and never collides with work on the same file elsewhere.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
# Sources without their history (an unpacked archive) have no changed lines.
if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  echo "check-format: not a git clone (or no git); no changed lines to check"
  exit 0
fi

base=${VELMARIS_FORMAT_BASE:-}
if [ -z "$base" ]; then
  for ref in origin/main main; do
    # A shallow clone may lack the common commit: the next ref, then HEAD.
    if git rev-parse -q --verify "$ref^{commit}" >/dev/null \
      && base=$(git merge-base HEAD "$ref" 2>/dev/null); then
      break
    fi
    base=""
  done
fi
if [ -z "$base" ]; then
  echo "check-format: no main branch in this clone; checking the uncommitted changes only"
  base=HEAD
fi

command -v git-clang-format >/dev/null || { echo "check-format: git-clang-format is missing (scripts/setup.sh installs it)"; exit 1; }
diff=$(git clang-format --binary clang-format --extensions h,cpp --diff "$base" -- src apps tests bench 2>&1) || true
case "$diff" in
  "" | *"no modified files to format"* | *"did not modify any files"*) exit 0 ;;
esac
echo "These files have changed lines that differ from .clang-format (git clang-format $base formats them):"
printf '%s\n' "$diff" | sed -n 's|^+++ b/||p' | sort -u | sed 's/^/  /'
exit 1
