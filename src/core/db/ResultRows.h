#pragma once

#include "core/db/StoredRow.h"

#include <QVariant>

namespace core::db {

// The rows of one SELECT, read forward once. Cheaper than a QSqlQuery where
// the backend allows (SQLite values come straight from the statement).
class ResultRows
{
public:
    virtual ~ResultRows() = default;

    // Moves to the next row; false after the last one. Throws DbError.
    virtual bool next() = 0;
    // The value of a column of the current row: null, qint64, double,
    // QString or QByteArray (on SQLite; other backends as their driver gives it).
    virtual QVariant value(int column) const = 0;
    // The columns [from, from + count) of the current row packed as they
    // are, to be read later; empty where the backend cannot pack them.
    virtual StoredRow stored(int from, int count) const
    {
        Q_UNUSED(from);
        Q_UNUSED(count);
        return {};
    }
};

} // namespace core::db
