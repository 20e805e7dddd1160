#pragma once

#include <QString>

// Small text services the screens share.
namespace shell {

// Every line feed and carriage return removed, nothing in their place.
QString RemoveWS(const QString &text);

// A filter text on one line: carriage returns removed, each line feed a blank,
// blanks and control characters trimmed at both ends.
QString RemoveWSzFiltru(const QString &text);

// Blanks and control characters (line breaks included) trimmed at both ends.
QString Trim(const QString &text);

// The Czech accented letters as their plain letters; all else unchanged, so
// the length stays.
QString BezDiakritiky(const QString &text);

// A machine number usable as a folder name: each of < > : " / \ | ? * is "_".
QString RemoveZnakyEvidCislo(const QString &evidCislo);

// The number in decimal, left-padded with "0" to at least length digits.
QString AddLeadingZeroes(qint64 number, int length);

// The first three lines of a text followed by " ..." when it has more; else
// the text without a trailing line break.
QString TriRadkyStringu(const QString &text);

} // namespace shell
