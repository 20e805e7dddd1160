#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace core::text {

// Text files exchanged with other programs of the installation (launcher files,
// imports and exports) are single-byte code page 1250 (Central European).
QString decodeCp1250(QByteArrayView bytes);
// A letter without a code in the page is written as its letter without the
// accent when the page holds that ("ā" as "a"), any other character as '?'.
// unwritten, when given, counts the characters not written as themselves.
QByteArray encodeCp1250(QStringView text, int *unwritten = nullptr);
bool isCp1250Encodable(QStringView text);
// What a writer says of count characters encodeCp1250 did not write as they are.
QString cp1250UnwrittenNotice(int count);

} // namespace core::text
