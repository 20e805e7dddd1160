#pragma once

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
};

} // namespace core::db
