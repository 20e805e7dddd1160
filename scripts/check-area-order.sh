#!/usr/bin/env bash
# Fails when a source file includes a header of an area above its own in the
# order of the areas (docs/architecture.md), naming the file and the include.
# An area includes its own headers and those of the areas below it. The admin
# area is two: its logic (low, read by stock, maintenance and failures) and its
# forms/ folders (high, above the areas whose screens they edit).
# Includes waiting for another change are listed, one a line, in
# scripts/area-order-pending.txt ("<file>: <include>"); a listed include that is
# no longer there is reported so the line can go.
# Usage: check-area-order.sh [source root]
set -euo pipefail
root=${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}
cd "$root"

# From the ground up.
order="core launcher ui shell reporting admin people machines stock costs purchasing
       maintenance failures jobs statistics admin-forms handheld app"
areas=$(find src -mindepth 1 -maxdepth 1 -type d -printf '%f\n' | sort | tr '\n' ' ')
pending=scripts/area-order-pending.txt
[ -f "$pending" ] || pending=/dev/null

grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[a-z]+/' src --include='*.h' --include='*.cpp' |
  awk -v order="$order" -v areas="$areas" -v pending="$pending" '
    function area(path,   top) {
      top = path; sub(/\/.*/, "", top)
      if (top == "admin" && ("/" path) ~ /\/forms\//) return "admin-forms"
      return top
    }
    BEGIN {
      n = split(order, list, /[[:space:]]+/)
      for (i = 1; i <= n; i++) if (list[i] != "") rank[list[i]] = i
      split(areas, dirs, " ")
      for (i in dirs) if (dirs[i] != "") known[dirs[i]] = 1
      while ((getline line < pending) > 0) {
        sub(/#.*/, "", line); gsub(/^[[:space:]]+|[[:space:]]+$/, "", line)
        if (line != "") waiting[line] = 1
      }
    }
    {
      file = $0; sub(/:.*/, "", file)
      include = $0; sub(/^[^"]*"/, "", include); sub(/".*/, "", include)
      top = include; sub(/\/.*/, "", top)
      if (!(top in known)) next
      path = file; sub(/^src\//, "", path)
      from = area(path); to = area(include)
      if (from == to) next
      if (!(from in rank)) { print file ": the area \"" from "\" is not in the order of the areas"; failed = 1; next }
      if (!(to in rank)) { print file ": includes " include " of \"" to "\", an area not in the order"; failed = 1; next }
      if (rank[to] <= rank[from]) next
      key = file ": " include
      if (key in waiting) { seen[key] = 1; next }
      print file ": includes " include " (" from " may not include " to ")"
      failed = 1
    }
    END {
      for (key in waiting) if (!(key in seen)) print "no longer against the order, drop it from " pending ": " key
      if (failed) { print "includes against the order of the areas (docs/architecture.md)"; exit 1 }
    }'
