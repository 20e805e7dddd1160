#!/usr/bin/env bash
# Fails when the English translation lacks a text of the sources: refreshes a
# copy of translations/velmaris_en.ts with lupdate (so texts nobody added to
# the file count too) and lists every entry left unfinished. A macro around a
# translation marker fails first: lupdate does not expand macros, so the texts
# passed to it would never reach the file.
# Usage: check-translations.sh <lupdate> <source root> <work folder>
set -euo pipefail
lupdate=$1
root=$2
copy="$3/velmaris_en.ts"
if grep -rnE '#[[:space:]]*define[[:space:]]+[A-Za-z_0-9]+\(.*(QT_TRANSLATE_NOOP|QT_TR_NOOP|translate\(|tr\()' \
    "$root/src"; then
  echo "a macro hides these texts from lupdate: write the marker out at each text"
  exit 1
fi
cp "$root/translations/velmaris_en.ts" "$copy"
(cd "$root" && "$lupdate" -silent -I src src -ts "$copy")
awk '/<source>/ { source = $0 }
     /type="unfinished"/ { sub(/^ */, "", source); print "unfinished: " source; n++ }
     END { if (n) { print n " unfinished entries: run lupdate (docs/foundation.md) and translate them"; exit 1 } }' "$copy"
