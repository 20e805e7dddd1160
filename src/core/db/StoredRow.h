#pragma once

#include <QByteArray>
#include <QVariant>

namespace core::db {

// The values of one result row as the store gave them, packed into one
// buffer. A cursor's window holds thousands of records of which a view
// reads a few values each: a QVariant (and a string) per value read would
// cost more than the database's own reading of the row. value() gives what
// ResultRows::value gives for the same column.
class StoredRow
{
public:
    // How a value is kept. The Pg kinds hold PostgreSQL's text of a value,
    // decoded on use as the connection decodes it.
    enum class Kind : quint8 {
        Null,
        Integer, // 8 bytes
        Float,   // 8 bytes
        Text,    // UTF-8
        Blob,
        PgBool,
        PgInt64,
        PgInt32,
        PgDouble,
        PgDate,
        PgTime,
        PgDateTime,
    };

    // Packs the columns of a row one by one; reused row after row.
    class Builder
    {
    public:
        void start(int columns);
        void addNull();
        void addInteger(qint64 value);
        void addFloat(double value);
        void add(Kind kind, const char *bytes, qsizetype length);
        StoredRow finish() const;

    private:
        void next(Kind kind);

        void append(const void *bytes, qsizetype length);

        // The row as it is made: the header (a count, the end of every
        // value, the kinds), then the payload so far.
        QByteArray m_data;
        qsizetype m_size = 0;
        qsizetype m_payloadStart = 0;
        int m_columns = 0;
        int m_added = 0;
    };

    // An empty row: nothing packed (the result could not pack its values).
    StoredRow() = default;

    bool isEmpty() const { return m_data.isEmpty(); }
    int columns() const;
    QVariant value(int column) const;
    Kind kind(int column) const;
    // The bytes of a value: UTF-8 text, PostgreSQL's text, a blob's bytes.
    QByteArrayView bytes(int column) const;
    qint64 integer(int column) const; // of Kind::Integer

private:
    explicit StoredRow(QByteArray data)
        : m_data(std::move(data))
    {
    }

    // The number of columns, the end of each value in the payload, the kind
    // of each, then the payload.
    QByteArray m_data;
};

} // namespace core::db
