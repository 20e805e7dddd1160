#pragma once

#include "core/db/ResultRows.h"

#include <QHash>
#include <QString>
#include <QVariantList>

#include <functional>
#include <memory>
#include <optional>

struct sqlite3;
struct sqlite3_stmt;

namespace core::db {

class DbError;

// SELECTs run straight on the SQLite handle of a connection, prepared once per
// text and kept for the next call. Reading through the Qt driver converts
// every text to UTF-16 inside SQLite and builds a row of QVariants before the
// caller asks for a value; a full scroll of a large table spent most of its
// time there. Values bind as the Qt driver binds them, so a statement finds
// the same rows either way.
class SqliteStatements
{
public:
    // Builds the DbError of a failed statement from SQLite's code and text.
    using ErrorFactory = std::function<DbError(int code, const QString &text, const QString &sql)>;

    SqliteStatements(sqlite3 *handle, ErrorFactory error);
    ~SqliteStatements();
    SqliteStatements(const SqliteStatements &) = delete;
    SqliteStatements &operator=(const SqliteStatements &) = delete;

    // Throws DbError when the statement cannot be prepared or bound. The rows
    // must be destroyed before this object.
    std::unique_ptr<ResultRows> select(const QString &sql, const QVariantList &values);
    // The first column of the first row (a null as the Qt driver reads one),
    // or an invalid QVariant when there is no row. The statement is done
    // with before this returns: a write runs to its end (its commit outside
    // a transaction), a read keeps no snapshot open. Throws DbError.
    QVariant scalar(const QString &sql, const QVariantList &values);
    // Runs a statement that answers no rows (an insert, update or delete
    // without RETURNING) to its end and answers the rows it changed, as the
    // Qt driver counts them. Runs nothing and answers nothing when the
    // statement answers rows. Throws DbError.
    std::optional<int> write(const QString &sql, const QVariantList &values);

private:
    friend class SqliteResultRows;

    sqlite3_stmt *take(const QString &sql);
    void giveBack(const QString &sql, sqlite3_stmt *statement);
    void bind(sqlite3_stmt *statement, const QVariantList &values, const QString &sql);
    // Binds every value, refusing as the Qt driver does a count other than
    // the statement's placeholders (a value left out would bind as null).
    void bindAll(sqlite3_stmt *statement, const QVariantList &values, const QString &sql);
    [[noreturn]] void fail(const QString &sql) const;

    // A maintenance entry's save runs more distinct selects than 64, and
    // each one given up for a new one was prepared again at the next save.
    static constexpr int cachedStatements = 256;
    sqlite3 *m_handle;
    ErrorFactory m_error;
    QHash<QString, sqlite3_stmt *> m_cache; // statements not in use
};

} // namespace core::db
