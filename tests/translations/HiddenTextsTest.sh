#!/usr/bin/env bash
# The translation check refuses a macro around a translation marker (lupdate
# never sees the texts passed to it) and names the file; the same text with
# its marker written out passes once translated.
# Usage: HiddenTextsTest.sh <lupdate> <source root>
set -uo pipefail
lupdate=$1
check="$2/scripts/check-translations.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
mkdir -p "$work/tree/src" "$work/tree/translations" "$work/out"
cat >"$work/tree/translations/velmaris_en.ts" <<'TS'
<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="cs">
<context>
    <name>a::Screen</name>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
</context>
</TS>
TS
printf '#define T(text) QT_TRANSLATE_NOOP("a::Screen", text)\nconst char *title = T("Datum");\n' \
  >"$work/tree/src/Screen.cpp"
said=$(bash "$check" "$lupdate" "$work/tree" "$work/out" 2>&1) && fail "a hidden text passed"
grep -q 'Screen.cpp' <<<"$said" || fail "the file is not named: $said"
printf 'const char *title = QT_TRANSLATE_NOOP("a::Screen", "Datum");\n' >"$work/tree/src/Screen.cpp"
said=$(bash "$check" "$lupdate" "$work/tree" "$work/out" 2>&1) || fail "a translated text failed: $said"
echo "ok"
