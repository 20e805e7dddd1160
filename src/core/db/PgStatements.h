#pragma once

#include "core/db/ResultRows.h"

#include <QHash>
#include <QString>
#include <QVariantList>

#include <functional>
#include <memory>

typedef struct pg_conn PGconn;
typedef struct pg_result PGresult;

namespace core::db {

class DbError;

// A result of libpq, freed with its owner.
struct PgResultFree
{
    void operator()(PGresult *result) const;
};
using PgResult = std::unique_ptr<PGresult, PgResultFree>;

// Statements with values run straight on the PostgreSQL connection of the Qt
// driver, prepared once per text and then only executed: one round trip a
// call. The driver prepares, executes and deallocates every query of its own,
// three round trips, which a shared server over a network pays for each read.
// Values bind as text in the forms the driver writes them, so a statement
// finds the same rows either way; results are read whole.
class PgStatements
{
public:
    // Builds the DbError of a failed statement from its SQLSTATE and text.
    using ErrorFactory =
        std::function<DbError(const QString &state, const QString &text, const QString &sql)>;

    PgStatements(PGconn *connection, ErrorFactory error);
    PgStatements(const PgStatements &) = delete;
    PgStatements &operator=(const PgStatements &) = delete;

    // Runs a statement; throws DbError on failure.
    PgResult run(const QString &sql, const QVariantList &values);
    std::unique_ptr<ResultRows> select(const QString &sql, const QVariantList &values);

    // Deallocates the kept statements: a table they read may change its
    // columns, and a kept plan must not change its result's columns (the
    // server refuses it, inside a transaction for good).
    void forgetAll();

    // The '?' placeholders of a statement as PostgreSQL's $1, $2 ...; quoted
    // text and names are left alone.
    static QByteArray numberedPlaceholders(const QString &sql);

private:
    const QByteArray &prepared(const QString &sql);
    PgResult execute(const QByteArray &name, const QVariantList &values);
    [[noreturn]] void fail(const PGresult *result, const QString &sql) const;

    static constexpr int cachedStatements = 256;
    PGconn *m_connection;
    ErrorFactory m_error;
    QHash<QString, QByteArray> m_names; // statement text -> server-side name
    int m_next = 0;
};

} // namespace core::db
