#pragma once

#include <QString>
#include <QVariant>

struct sqlite3;
struct sqlite3_stmt;

namespace admin::service {

// One statement typed by a user, prepared on an SQLite connection: a text
// of more than one statement is refused (QueryRefused), as is one SQLite
// cannot prepare (its own text).
class SqliteStatement
{
public:
    SqliteStatement(sqlite3 *handle, const QString &sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement &) = delete;
    SqliteStatement &operator=(const SqliteStatement &) = delete;

    sqlite3_stmt *get() const { return m_statement; }
    // The next row; false when done. Throws QueryRefused with SQLite's text.
    bool step();
    // A column of the current row: null, qint64, double, QString or QByteArray.
    QVariant value(int column) const;

private:
    [[noreturn]] void fail() const;

    sqlite3 *m_handle;
    sqlite3_stmt *m_statement = nullptr;
};

} // namespace admin::service
