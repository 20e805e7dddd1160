/*
 * Prepares one typed text, steps through its rows and hands out column values as QVariant. The
 * constructor compiles the first statement and then checks that nothing executable follows it.
 * step() must have returned true before value() is read. Failures leave as QueryRefused, and the
 * destructor finalizes the statement.
 */
#include "admin/service/SqliteStatement.h"

#include "admin/service/QueryRefused.h"
#include "admin/service/ReadOnlyQuery.h"
#include "admin/service/SqlTextCheck.h"

#include <sqlite3.h>

namespace admin::service {

SqliteStatement::SqliteStatement(sqlite3 *handle, const QString &sql)
    : m_handle(handle)
{
    const QByteArray text = sql.toUtf8();
    const char *tail = nullptr;
    if (sqlite3_prepare_v2(m_handle, text.constData(), int(text.size()), &m_statement, &tail)
        != SQLITE_OK)
        fail();
    // An empty text or one of comments alone prepares without error but yields no statement.
    if (!m_statement)
        throw QueryRefused(QStringLiteral("SQL SELECT missing!"));
    // What follows may only be blanks, semicolons and comments: a statement
    // of them prepares to nothing.
    while (tail && *tail) {
        // "SELECT 1; SELECT 2" yields a second statement here and is refused; after "SELECT 1; --
        // note" the rest compiles to nothing and the loop ends.
        sqlite3_stmt *more = nullptr;
        const char *after = nullptr;
        const int code = sqlite3_prepare_v2(m_handle, tail, -1, &more, &after);
        sqlite3_finalize(more);
        if (code != SQLITE_OK || more) {
            // A throwing constructor runs no destructor: the first statement
            // is finalized here, or the connection could never close.
            sqlite3_finalize(m_statement);
            m_statement = nullptr;
            throw QueryRefused(ReadOnlyQuery::oneStatement);
        }
        // Without progress there is nothing left to compile, and the loop would not end by itself.
        if (after == tail)
            break;
        tail = after;
    }
}

SqliteStatement::~SqliteStatement()
{
    sqlite3_finalize(m_statement);
}

bool SqliteStatement::step()
{
    const int code = sqlite3_step(m_statement);
    if (code == SQLITE_ROW)
        return true;
    if (code == SQLITE_DONE)
        return false;
    fail();
}

QVariant SqliteStatement::value(int column) const
{
    // SQLite types values per row, not per column, so one column may give different QVariant types
    // from row to row; null falls to the default.
    switch (sqlite3_column_type(m_statement, column)) {
    case SQLITE_INTEGER: return qint64(sqlite3_column_int64(m_statement, column));
    case SQLITE_FLOAT: return sqlite3_column_double(m_statement, column);
    case SQLITE_TEXT:
        return QString::fromUtf8(
            reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column)),
            sqlite3_column_bytes(m_statement, column));
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char *>(sqlite3_column_blob(m_statement, column)),
                          sqlite3_column_bytes(m_statement, column));
    default: return {};
    }
}

void SqliteStatement::fail() const
{
    throw QueryRefused(QString::fromUtf8(sqlite3_errmsg(m_handle)));
}

} // namespace admin::service
