/*
 * Runs one typed statement through the engine's C interface. of() picks the class for the
 * connection's backend, read() gathers rows up to a limit and change() answers a row count. The
 * ban on writing while reading rests on the engine: SQLite has an authorizer and a read-only test,
 * PostgreSQL a read-only transaction and a cursor. change() opens no transaction of its own, so
 * the caller's decides whether the work stays.
 */
#include "admin/service/TypedStatements.h"

#include "admin/service/PgResultReader.h"
#include "admin/service/QueryRefused.h"
#include "admin/service/ReadOnlyQuery.h"
#include "admin/service/SecretColumns.h"
#include "admin/service/SqlTextCheck.h"
#include "admin/service/SqliteAuthorizer.h"
#include "admin/service/SqliteStatement.h"
#include "core/db/Connection.h"
#include "core/db/Dialect.h"
#include "core/db/PostgresDialect.h"
#include "core/db/SaveScope.h"
#include "core/db/SqliteDialect.h"

#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace admin::service {

namespace {

// SQLite: the statement prepared through the C API, which refuses a second
// statement, tells whether it writes and names each column's origin; an
// authorizer lets only reads (or, changing, no schema or file work) through.
class SqliteTypedStatements : public TypedStatements
{
public:
    explicit SqliteTypedStatements(const core::db::Dialect &) { }

    QueryResult read(core::db::Connection &connection, const QString &sql, int limit) const override
    {
        sqlite3 *handle = core::db::SqliteDialect::handle(connection.database());
        // Declared before the statement: it has to be in force when the text is prepared, and C++
        // destroys it last, after the statement is finalized.
        const SqliteAuthorizer reading(handle, SqliteAuthorizer::Mode::Reading);
        SqliteStatement statement(handle, sql);
        // Tested before the first step, so a writing statement is refused before it has done
        // anything.
        if (!sqlite3_stmt_readonly(statement.get()))
            throw QueryRefused(ReadOnlyQuery::changesData);
        QueryResult result;
        const int columns = sqlite3_column_count(statement.get());
        for (int i = 0; i < columns; ++i) {
            const QString name = QString::fromUtf8(sqlite3_column_name(statement.get(), i));
            // Both are null for an expression, which has no origin. Where a column is renamed by
            // AS, the result name no longer tells what it is, but the origin does.
            const char *table = sqlite3_column_table_name(statement.get(), i);
            const char *origin = sqlite3_column_origin_name(statement.get(), i);
            result.columns.append(name);
            result.secret.append(SecretColumns::isSecretName(name)
                                 || (table && origin
                                     && SecretColumns::isSecret(QString::fromUtf8(table),
                                                                QString::fromUtf8(origin))));
        }
        while (statement.step()) {
            // The row just stepped to proves that more exist: with limit 2 a third row sets
            // truncated, while exactly two rows end the loop without it.
            if (int(result.rows.size()) == limit) {
                result.truncated = true;
                break;
            }
            QVariantList row;
            row.reserve(columns);
            for (int i = 0; i < columns; ++i)
                row.append(statement.value(i));
            result.rows.push_back(std::move(row));
        }
        return result;
    }

    int change(core::db::Connection &connection, const QString &sql) const override
    {
        sqlite3 *handle = core::db::SqliteDialect::handle(connection.database());
        const SqliteAuthorizer changing(handle, SqliteAuthorizer::Mode::Changing);
        SqliteStatement statement(handle, sql);
        // A step may stop at a row, as with a RETURNING clause, so the statement is run until done
        // and its rows are dropped.
        while (statement.step()) { }
        return sqlite3_changes(handle);
    }
};

// PostgreSQL: the text sent as one request of the extended protocol (one
// statement only), a read inside a READ ONLY transaction the server enforces.
class PostgresTypedStatements : public TypedStatements
{
public:
    explicit PostgresTypedStatements(const core::db::Dialect &) { }

    QueryResult read(core::db::Connection &connection, const QString &sql, int limit) const override
    {
        // A cursor without HOLD lives only inside a transaction, and SET TRANSACTION must come
        // before the transaction's first query, hence this order.
        core::db::SaveScope scope(connection);
        PgResultReader reader(core::db::PostgresDialect::handle(connection.database()));
        reader.command(u"SET TRANSACTION READ ONLY"_s);
        // DECLARE CURSOR takes only a query, so a typed INSERT or UPDATE fails at the server.
        reader.command(u"DECLARE velmaris_typed_query NO SCROLL CURSOR FOR "_s + sql);
        QueryResult result =
            reader.fetch(u"FETCH FORWARD %1 FROM velmaris_typed_query"_s.arg(limit + 1));
        if (int(result.rows.size()) > limit) {
            result.rows.pop_back();
            result.truncated = true;
        }
        // A whole row or an expression over a table that holds secrets has
        // no origin to tell what it shows.
        if (SqlTextCheck::namesSecretTable(sql) && reader.hasColumnWithoutOrigin())
            throw QueryRefused(ReadOnlyQuery::notAllowed);
        return result;
    }

    int change(core::db::Connection &connection, const QString &sql) const override
    {
        return PgResultReader(core::db::PostgresDialect::handle(connection.database()))
            .command(sql);
    }
};

} // namespace

std::unique_ptr<TypedStatements> TypedStatements::of(const core::db::Connection &connection)
{
    return core::db::Dialect::makeFor<TypedStatements, SqliteTypedStatements,
                                      PostgresTypedStatements>(connection.backend());
}

} // namespace admin::service
