#pragma once

#include <QByteArrayView>
#include <QDateTime>
#include <QString>

#include <stdexcept>

namespace core::messaging {

// Thrown when a list stream ends early or holds a value of an unexpected type.
class StreamFormatError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Reads the typed stream format written by ListStreamWriter; any integer type is
// accepted for an integer and any string type for a string.
class ListStreamReader
{
public:
    explicit ListStreamReader(QByteArrayView bytes) : m_bytes(bytes) {}

    qint64 readInteger();
    QString readString();
    bool readBoolean();
    QDateTime readDateTime();

    bool atEnd() const { return m_pos >= m_bytes.size(); }

private:
    quint8 readType();
    QByteArrayView take(qint64 size);
    quint64 readLittleEndian(int size);

    QByteArrayView m_bytes;
    qsizetype m_pos = 0;
};

} // namespace core::messaging
