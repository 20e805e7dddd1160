#pragma once

#include <QByteArrayView>
#include <QDateTime>
#include <QList>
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
    explicit ListStreamReader(QByteArrayView bytes)
        : m_bytes(bytes)
    {
    }

    qint64 readInteger();
    QString readString();
    bool readBoolean();
    QDateTime readDateTime();

    bool atEnd() const { return m_pos >= m_bytes.size(); }

    // A list: its item count, then that many items, each read by `readItem(*this)`.
    // Nothing is returned unless the whole list reads.
    template<typename ReadItem>
    auto readList(ReadItem readItem)
    {
        const qint64 count = readInteger();
        if (count < 0)
            throw StreamFormatError("negative item count in list stream");
        QList<decltype(readItem(*this))> items;
        for (qint64 i = 0; i < count; ++i)
            items.append(readItem(*this));
        return items;
    }

private:
    quint8 readType();
    QByteArrayView take(qint64 size);
    quint64 readLittleEndian(int size);

    QByteArrayView m_bytes;
    qsizetype m_pos = 0;
};

} // namespace core::messaging
