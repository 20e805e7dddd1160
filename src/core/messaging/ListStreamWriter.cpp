#include "core/messaging/ListStreamWriter.h"

#include "core/messaging/ListStreamType.h"

#include <QTimeZone>

#include <cstring>
#include <limits>

namespace core::messaging {

namespace {

bool isAscii(QStringView text)
{
    for (QChar c : text)
        if (c.unicode() > 0x7F)
            return false;
    return true;
}

template<typename T>
bool fits(qint64 value)
{
    return value >= std::numeric_limits<T>::min() && value <= std::numeric_limits<T>::max();
}

} // namespace

void ListStreamWriter::appendLittleEndian(quint64 value, int size)
{
    for (int i = 0; i < size; ++i)
        m_bytes.append(char((value >> (8 * i)) & 0xFF));
}

void ListStreamWriter::writeInteger(qint64 value)
{
    const auto raw = quint64(value);
    if (fits<qint8>(value)) {
        m_bytes.append(char(ListStreamType::Int8));
        appendLittleEndian(raw, 1);
    } else if (fits<qint16>(value)) {
        m_bytes.append(char(ListStreamType::Int16));
        appendLittleEndian(raw, 2);
    } else if (fits<qint32>(value)) {
        m_bytes.append(char(ListStreamType::Int32));
        appendLittleEndian(raw, 4);
    } else {
        m_bytes.append(char(ListStreamType::Int64));
        appendLittleEndian(raw, 8);
    }
}

void ListStreamWriter::writeString(QStringView value)
{
    if (isAscii(value)) {
        const QByteArray latin = value.toLatin1();
        if (latin.size() <= 255) {
            m_bytes.append(char(ListStreamType::ShortAscii));
            appendLittleEndian(quint64(latin.size()), 1);
        } else {
            m_bytes.append(char(ListStreamType::LongAscii));
            appendLittleEndian(quint64(latin.size()), 4);
        }
        m_bytes.append(latin);
        return;
    }
    const QByteArray utf8 = value.toUtf8();
    if (utf8.size() < value.size() * 2) {
        m_bytes.append(char(ListStreamType::Utf8));
        appendLittleEndian(quint64(utf8.size()), 4);
        m_bytes.append(utf8);
        return;
    }
    m_bytes.append(char(ListStreamType::Utf16));
    appendLittleEndian(quint64(value.size()), 4);
    for (QChar c : value)
        appendLittleEndian(c.unicode(), 2);
}

void ListStreamWriter::writeBoolean(bool value)
{
    m_bytes.append(char(value ? ListStreamType::True : ListStreamType::False));
}

void ListStreamWriter::writeDateTime(const QDateTime &value)
{
    // Days since 1899-12-30 with the time of day as the fraction, in local time.
    const QDateTime local = value.toLocalTime();
    const double days = double(dateTimeDayZero().daysTo(local.date()))
        + local.time().msecsSinceStartOfDay() / dateTimeMsecsPerDay;
    quint64 raw = 0;
    static_assert(sizeof raw == sizeof days);
    std::memcpy(&raw, &days, sizeof raw);
    m_bytes.append(char(ListStreamType::DateTime));
    appendLittleEndian(raw, 8);
}

} // namespace core::messaging
