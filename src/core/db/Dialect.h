#pragma once

#include "core/db/Backend.h"
#include "core/db/Collation.h"
#include "core/db/DbError.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <memory>

namespace core::db {

// Every difference between the backends is answered here, so SQL elsewhere is
// written once.
class Dialect
{
public:
    virtual ~Dialect() = default;

    virtual Backend backend() const = 0;
    virtual QString driverName() const = 0;

    // Runs once on every newly opened connection: collations, session settings.
    virtual void prepare(QSqlDatabase &db) const = 0;

    // Which kind of failure a backend error is.
    virtual DbError::Kind classify(const QSqlError &error) const = 0;

    // Names of the user tables of the open database. Throws DbError when the
    // list cannot be read: it must not pass for an empty database.
    QStringList tableNames(const QSqlDatabase &db) const;
    bool tableExists(const QSqlDatabase &db, const QString &table) const;

    // A table or column name as SQL must write it: always quoted, because a
    // few field names are reserved words on one backend or the other.
    virtual QString identifier(const QString &name) const = 0;

    static std::unique_ptr<Dialect> create(Backend backend);
    // The shared dialect of a backend, for code that holds only the backend.
    static const Dialect &of(Backend backend);

    // Makes the member of a per-backend family of classes outside this folder
    // (the DDL writers): the one place that maps a backend to them.
    // Each is made from the backend's dialect.
    template<typename Base, typename ForSqlite, typename ForPostgres>
    static std::unique_ptr<Base> makeFor(Backend backend)
    {
        if (backend == Backend::Sqlite)
            return std::make_unique<ForSqlite>(of(backend));
        return std::make_unique<ForPostgres>(of(backend));
    }

    // Starts a transaction.
    virtual QString beginTransactionSql() const = 0;
    // Locks a whole table against every other session for a restructure;
    // empty where the transaction already holds the whole database.
    virtual QString lockTableSql(const QString &table) const = 0;
    // The query answering whether one user table exists; binds the name.
    virtual QString tableExistsSql() const = 0;
    // The select list of a copy of a table's rows numbered as they are read,
    // the number named `column`.
    virtual QString numberedRowsSql(const QString &column) const = 0;
    // The server's local date and time, to whole seconds.
    virtual QString localNowSql() const = 0;
    // Compacts one table and rebuilds its indices; then, where the backend
    // needs it, the statement that compacts the whole file (else empty).
    virtual QString packTableSql(const QString &table) const = 0;
    virtual QString packDatabaseSql() const = 0;
    // The engine and its version, e.g. "SQLite v3.45.1".
    virtual QString serverDescription(const QSqlDatabase &db) const = 0;

    // The calendar day of a date-time expression.
    virtual QString dateOfSql(const QString &expression) const = 0;
    // Whole milliseconds since midnight of a time-of-day expression; 0 when
    // it is null or not a time.
    virtual QString msecsOfDaySql(const QString &expression) const = 0;
    // A text expression folded as foldText() folds it.
    virtual QString foldTextSql(const QString &expression, TextFold fold) const = 0;
    // A condition matching a text expression code point by code point against
    // the pattern bound to its '?'; bind likePatternValue() of a LIKE pattern
    // ('%', '_', escape '\'). SQLite's LIKE ignores ASCII case and PostgreSQL
    // refuses LIKE on nondeterministic collations, hence one form per backend.
    virtual QString likeSql(const QString &expression) const = 0;
    virtual QString likePatternValue(const QString &likePattern) const = 0;

    // Session-level locks on a 64-bit key bound to the '?': the first statement
    // answers true when it got the lock, the second lets it go. Empty on a
    // backend without such locks (SQLite locks only whole files; callers keep
    // a lock table there).
    virtual QString tryKeyLockSql() const { return {}; }
    virtual QString releaseKeyLockSql() const { return {}; }
    // The keys of a text '{k1,k2,...}' bound to the '?' that another session
    // holds by tryKeyLockSql(), each free one taken until the transaction ends.
    virtual QString keysHeldElsewhereSql() const { return {}; }
    // The count of the desktop programs' sessions on this database (the
    // server programs left out); empty where one program holds the file.
    virtual QString programSessionsSql() const { return {}; }
    // A text of the server's committed state, outside a transaction: equal
    // texts mean that no transaction wrote anything anywhere in between
    // (every write takes a transaction number, and one running is listed).
    // Empty on SQLite, whose connection stamps its tables instead.
    virtual QString committedStateSql() const { return {}; }
    // Appended to a SELECT to lock the rows it reads until the transaction
    // ends. Empty on SQLite, where the writing transaction holds the file.
    virtual QString lockRowsSql() const { return {}; }
    // The type a bound date-time is cast to among other values (a VALUES
    // list); SQLite keeps it as the text the driver binds.
    virtual QString timestampCastType() const { return QStringLiteral("TIMESTAMP"); }

    // How long every later statement of the session waits for another
    // session's lock before it fails. Empty on SQLite, where the connection's
    // busy time-out (ConnectionParams::busyTimeoutMs) bounds the wait.
    virtual QString lockTimeoutSql(int ms) const
    {
        Q_UNUSED(ms);
        return {};
    }
    // Ends any statement of the running transaction that takes longer than
    // ms. Empty on SQLite, which has no statement time-out.
    virtual QString statementTimeoutSql(int ms) const
    {
        Q_UNUSED(ms);
        return {};
    }

    // Whether a transaction holds the database's only writer, so that one
    // left open blocks every other session's writes (SQLite).
    virtual bool transactionHoldsOnlyWriter() const { return false; }

    // Values one statement binds at most (SQLite's older builds allow 999).
    virtual qsizetype boundValuesLimit() const { return 900; }
    // Whether a row of a multi-row INSERT's VALUES may write DEFAULT for a
    // column, so that rows setting different columns go in one statement.
    virtual bool valuesTakeDefault() const { return false; }

    // Whether an INSERT's or UPDATE's RETURNING shows what the table's
    // triggers wrote into the row (they run before the write, not after it).
    virtual bool returningShowsTriggers() const { return false; }
    // Whether the RETURNING of an UPDATE of the table is the row as stored
    // when the statement ends: where it does not show the triggers' writes,
    // when no trigger an update fires writes the table again.
    virtual bool updateReturnsStoredRow(const QSqlDatabase &db, const QString &table) const
    {
        Q_UNUSED(db);
        Q_UNUSED(table);
        return returningShowsTriggers();
    }

protected:
    // The query listing the user tables by name, in order.
    virtual QString tableListSql() const = 0;

    // Runs a statement and answers the first column of its first row; throws
    // DbError when it fails.
    QVariant firstValue(const QSqlDatabase &db, const QString &sql,
                        const QVariantList &values = {}) const;
};

} // namespace core::db
