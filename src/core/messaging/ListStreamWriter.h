#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace core::messaging {

// Writes values in the typed stream format of the client and software lists:
// one type byte, then the payload, little-endian; integers and strings take the
// smallest type that holds them.
class ListStreamWriter
{
public:
    void writeInteger(qint64 value);
    void writeString(QStringView value);
    void writeBoolean(bool value);
    void writeDateTime(const QDateTime &value);

    const QByteArray &bytes() const { return m_bytes; }

private:
    void appendLittleEndian(quint64 value, int size);

    QByteArray m_bytes;
};

} // namespace core::messaging
