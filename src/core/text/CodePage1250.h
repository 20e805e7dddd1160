#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace core::text {

// Text files exchanged with other programs of the installation (launcher files,
// imports and exports) are single-byte code page 1250 (Central European).
QString decodeCp1250(QByteArrayView bytes);
// Characters without a code in the page become '?'.
QByteArray encodeCp1250(QStringView text);
bool isCp1250Encodable(QStringView text);

} // namespace core::text
