#pragma once

#include <QString>

namespace core::db {

// How text compares in keys, sorts and filters. Both backends get the same
// ICU rules under the same names, so order and equality never depend on the
// backend.
enum class Collation {
    CzechAccentInsensitive, // Czech, case- and accent-insensitive ("čep" = "ČEP")
    CzechStringSort,        // Czech, case-insensitive, accents count
    CzechCaseSensitive,     // Czech, case counts
    Binary,                 // byte by byte
    NoLocale,               // without locale, case-insensitive
};

// The SQL name of a collation, the same on every backend.
QString collationName(Collation collation);

// Text folded before pattern matching, so a pattern can ignore case (and
// accents) on every backend alike: ICU case mapping with Czech rules, accents
// removed as combining marks U+0300..U+036F of the canonical decomposition.
enum class TextFold {
    Lower,
    LowerWithoutAccents,
    Upper,
};

QString foldText(const QString &text, TextFold fold);

} // namespace core::db
