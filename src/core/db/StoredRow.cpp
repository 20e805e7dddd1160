/*
 * Packs a row into one byte buffer and reads single columns back by computing their position in
 * it. A Builder needs start, then one add call per column in order, then finish, which copies the
 * row out so that the buffer can serve the next one. On the reading side, kind picks how the bytes
 * between two stored ends are decoded. Callers must pass a column inside a row that is not empty.
 */
#include "core/db/StoredRow.h"

#include "core/db/PgValues.h"

#include <algorithm>
#include <cstring>

namespace core::db {

namespace {

// Copies the bytes instead of casting the pointer, because values follow one another without
// padding and may lie at an unaligned address.
template<typename T>
T readAt(const char *at)
{
    T value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

constexpr qsizetype countSize = sizeof(qint32);
constexpr qsizetype endSize = sizeof(quint32);

} // namespace

void StoredRow::Builder::start(int columns)
{
    m_columns = columns;
    m_added = 0;
    // For 3 columns the header takes 4 + 3 * (4 + 1) = 19 bytes: the count at 0, the ends at 4, 8
    // and 12, the kinds at 16 to 18. The payload starts at 19.
    m_payloadStart = countSize + qsizetype(columns) * (endSize + 1);
    m_size = m_payloadStart;
    if (m_data.size() < m_size)
        m_data.resize(std::max(m_size * 2, qsizetype(256)));
    const qint32 count = columns;
    std::memcpy(m_data.data(), &count, sizeof count);
}

void StoredRow::Builder::append(const void *bytes, qsizetype length)
{
    if (m_data.size() < m_size + length)
        m_data.resize(std::max((m_size + length) * 2, qsizetype(256)));
    // An empty value may come with a null pointer, which memcpy does not allow even for no bytes.
    if (length > 0)
        std::memcpy(m_data.data() + m_size, bytes, size_t(length));
    m_size += length;
}

// Closes the column whose bytes were just appended, so it must run after append: the end it stores
// is the current payload size. An integer, a null and the text "ab" give the ends 8, 8 and 10.
void StoredRow::Builder::next(Kind kind)
{
    Q_ASSERT(m_added < m_columns);
    const quint32 end = quint32(m_size - m_payloadStart);
    // The buffer is the builder's own: no copy to detach from.
    char *data = m_data.data_ptr().data();
    std::memcpy(data + countSize + qsizetype(m_added) * endSize, &end, sizeof end);
    data[countSize + qsizetype(m_columns) * endSize + m_added] = char(kind);
    ++m_added;
}

void StoredRow::Builder::addNull()
{
    next(Kind::Null);
}

void StoredRow::Builder::addInteger(qint64 value)
{
    append(&value, sizeof value);
    next(Kind::Integer);
}

void StoredRow::Builder::addFloat(double value)
{
    append(&value, sizeof value);
    next(Kind::Float);
}

void StoredRow::Builder::add(Kind kind, const char *bytes, qsizetype length)
{
    append(bytes, length);
    next(kind);
}

StoredRow StoredRow::Builder::finish() const
{
    Q_ASSERT(m_added == m_columns);
    // Copies m_size bytes, leaving out the spare room the buffer grew by.
    return StoredRow(QByteArray(m_data.constData(), m_size));
}

int StoredRow::columns() const
{
    return m_data.isEmpty() ? 0 : readAt<qint32>(m_data.constData());
}

StoredRow::Kind StoredRow::kind(int column) const
{
    return Kind(m_data.constData()[countSize + qsizetype(columns()) * endSize + column]);
}

QByteArrayView StoredRow::bytes(int column) const
{
    const char *data = m_data.constData();
    const qsizetype count = columns();
    const auto endOf = [&](int at) {
        return qsizetype(readAt<quint32>(data + countSize + qsizetype(at) * endSize));
    };
    // A value starts where the one before it ends. With the ends 8, 8 and 10, column 1 is empty
    // and column 2 covers bytes 8 to 10 of the payload.
    const qsizetype start = column == 0 ? 0 : endOf(column - 1);
    const char *payload = data + countSize + count * (endSize + 1);
    return QByteArrayView(payload + start, endOf(column) - start);
}

QVariant StoredRow::value(int column) const
{
    const Kind k = kind(column);
    if (k == Kind::Null)
        return {};
    const QByteArrayView b = bytes(column);
    // There is no default case, so a compiler can warn when a new Kind is not handled here.
    switch (k) {
    case Kind::Integer: return QVariant(readAt<qint64>(b.data()));
    case Kind::Float: return QVariant(readAt<double>(b.data()));
    case Kind::Text: return QVariant(QString::fromUtf8(b));
    case Kind::Blob: return QVariant(b.toByteArray());
    case Kind::PgBool: return pgvalues::valueOfText(QMetaType::Bool, b.data(), int(b.size()));
    case Kind::PgInt64: return pgvalues::valueOfText(QMetaType::LongLong, b.data(), int(b.size()));
    case Kind::PgInt32: return pgvalues::valueOfText(QMetaType::Int, b.data(), int(b.size()));
    case Kind::PgDouble: return pgvalues::valueOfText(QMetaType::Double, b.data(), int(b.size()));
    case Kind::PgDate: return pgvalues::valueOfText(QMetaType::QDate, b.data(), int(b.size()));
    case Kind::PgTime: return pgvalues::valueOfText(QMetaType::QTime, b.data(), int(b.size()));
    case Kind::PgDateTime:
        return pgvalues::valueOfText(QMetaType::QDateTime, b.data(), int(b.size()));
    case Kind::Null: break;
    }
    return {};
}

// The kind must be checked first: a null has no bytes of its own, and the read takes eight
// regardless.
qint64 StoredRow::integer(int column) const
{
    return readAt<qint64>(bytes(column).data());
}

} // namespace core::db
