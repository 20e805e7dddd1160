#include "core/messaging/ListStreamReader.h"

#include "core/messaging/ListStreamType.h"

#include <cmath>
#include <cstring>

namespace core::messaging {

namespace {

qint64 signExtend(quint64 value, int size)
{
    const int shift = 64 - 8 * size;
    return qint64(value << shift) >> shift;
}

} // namespace

quint8 ListStreamReader::readType()
{
    return quint8(take(1).front());
}

QByteArrayView ListStreamReader::take(qint64 size)
{
    if (size < 0 || size > m_bytes.size() - m_pos)
        throw StreamFormatError("list stream ends early");
    const QByteArrayView slice = m_bytes.sliced(m_pos, size);
    m_pos += size;
    return slice;
}

quint64 ListStreamReader::readLittleEndian(int size)
{
    const QByteArrayView slice = take(size);
    quint64 value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | quint8(slice[i]);
    return value;
}

qint64 ListStreamReader::readInteger()
{
    switch (ListStreamType(readType())) {
    case ListStreamType::Int8: return signExtend(readLittleEndian(1), 1);
    case ListStreamType::Int16: return signExtend(readLittleEndian(2), 2);
    case ListStreamType::Int32: return signExtend(readLittleEndian(4), 4);
    case ListStreamType::Int64: return qint64(readLittleEndian(8));
    default: throw StreamFormatError("integer expected in list stream");
    }
}

QString ListStreamReader::readString()
{
    switch (ListStreamType(readType())) {
    case ListStreamType::ShortAscii: return QString::fromLatin1(take(qint64(readLittleEndian(1))));
    case ListStreamType::LongAscii: return QString::fromLatin1(take(qint64(readLittleEndian(4))));
    case ListStreamType::Utf8: return QString::fromUtf8(take(qint64(readLittleEndian(4))));
    case ListStreamType::Utf16: {
        const auto count = qint64(readLittleEndian(4));
        const QByteArrayView raw = take(count * 2);
        QString text(qsizetype(count), Qt::Uninitialized);
        for (qsizetype i = 0; i < count; ++i)
            text[i] = QChar(char16_t(quint8(raw[2 * i]) | (quint8(raw[2 * i + 1]) << 8)));
        return text;
    }
    default: throw StreamFormatError("string expected in list stream");
    }
}

bool ListStreamReader::readBoolean()
{
    switch (ListStreamType(readType())) {
    case ListStreamType::True: return true;
    case ListStreamType::False: return false;
    default: throw StreamFormatError("boolean expected in list stream");
    }
}

QDateTime ListStreamReader::readDateTime()
{
    if (ListStreamType(readType()) != ListStreamType::DateTime)
        throw StreamFormatError("date and time expected in list stream");
    const quint64 raw = readLittleEndian(8);
    double days = 0;
    std::memcpy(&days, &raw, sizeof days);
    if (!std::isfinite(days) || std::abs(days) > 3e6)
        throw StreamFormatError("date and time out of range in list stream");
    const double whole = std::floor(days);
    const auto msecs = qint64(std::llround((days - whole) * dateTimeMsecsPerDay));
    return QDateTime(dateTimeDayZero().addDays(qint64(whole)), QTime(0, 0)).addMSecs(msecs);
}

} // namespace core::messaging
