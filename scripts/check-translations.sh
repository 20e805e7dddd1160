#!/usr/bin/env bash
# Fails when the English translation lacks a text of the sources: refreshes a
# copy of translations/velmaris_en.ts with lupdate (so texts nobody added to
# the file count too) and lists every entry left unfinished.
# Usage: check-translations.sh <lupdate> <source root> <work folder>
set -euo pipefail
lupdate=$1
root=$2
copy="$3/velmaris_en.ts"
cp "$root/translations/velmaris_en.ts" "$copy"
(cd "$root" && "$lupdate" -silent -I src src -ts "$copy")
awk '/<source>/ { source = $0 }
     /type="unfinished"/ { sub(/^ */, "", source); print "unfinished: " source; n++ }
     END { if (n) { print n " unfinished entries: run lupdate (docs/foundation.md) and translate them"; exit 1 } }' "$copy"
