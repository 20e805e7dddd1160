#include "core/messaging/Frame.h"

#include <QtEndian>

namespace core::messaging {

QByteArray Frame::encode() const
{
    QByteArray bytes(headerSize, Qt::Uninitialized);
    char *p = bytes.data();
    qToLittleEndian(quint32(headerSize - 4 + payload.size()), p);
    p[4] = char(kind);
    qToLittleEndian(number, p + 5);
    qToLittleEndian(result, p + 9);
    bytes.append(payload);
    return bytes;
}

} // namespace core::messaging
