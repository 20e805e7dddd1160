#include "admin/service/ReadOnlyQuery.h"

#include "admin/service/PgResultReader.h"
#include "admin/service/QueryRefused.h"
#include "admin/service/SecretColumns.h"
#include "admin/service/SqlTextCheck.h"
#include "admin/service/SqliteAuthorizer.h"
#include "admin/service/SqliteStatement.h"
#include "core/db/Connection.h"
#include "core/db/PostgresDialect.h"
#include "core/db/SaveScope.h"
#include "core/db/SqliteDialect.h"

#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace admin::service {

ReadOnlyQuery::ReadOnlyQuery(core::db::Connection &connection)
    : m_connection(connection)
{
}

QueryResult ReadOnlyQuery::run(const QString &sql, int limit) const
{
    if (SqlTextCheck::reachesSecrets(sql))
        throw QueryRefused(notAllowed);
    if (const auto refusal = core::db::SaveScope::runningRefusal(m_connection))
        throw QueryRefused(*refusal);
    return m_connection.backend() == core::db::Backend::Sqlite ? runSqlite(sql, limit)
                                                               : runPostgres(sql, limit);
}

QueryResult ReadOnlyQuery::runSqlite(const QString &sql, int limit) const
{
    sqlite3 *handle = core::db::SqliteDialect::handle(m_connection.database());
    const SqliteAuthorizer reading(handle, SqliteAuthorizer::Mode::Reading);
    SqliteStatement statement(handle, sql);
    if (!sqlite3_stmt_readonly(statement.get()))
        throw QueryRefused(changesData);
    QueryResult result;
    const int columns = sqlite3_column_count(statement.get());
    for (int i = 0; i < columns; ++i) {
        const QString name = QString::fromUtf8(sqlite3_column_name(statement.get(), i));
        const char *table = sqlite3_column_table_name(statement.get(), i);
        const char *origin = sqlite3_column_origin_name(statement.get(), i);
        result.columns.append(name);
        result.secret.append(
            SecretColumns::isSecretName(name)
            || (table && origin
                && SecretColumns::isSecret(QString::fromUtf8(table), QString::fromUtf8(origin))));
    }
    while (statement.step()) {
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

QueryResult ReadOnlyQuery::runPostgres(const QString &sql, int limit) const
{
    PGconn *handle = core::db::PostgresDialect::handle(m_connection.database());
    core::db::SaveScope scope(m_connection);
    PgResultReader reader(handle);
    reader.command(u"SET TRANSACTION READ ONLY"_s);
    // One statement: the extended protocol refuses a text of several.
    reader.command(u"DECLARE velmaris_typed_query NO SCROLL CURSOR FOR "_s + sql);
    QueryResult result =
        reader.fetch(u"FETCH FORWARD %1 FROM velmaris_typed_query"_s.arg(limit + 1));
    if (int(result.rows.size()) > limit) {
        result.rows.pop_back();
        result.truncated = true;
    }
    // A whole row or an expression over a table that holds secrets has no
    // origin to tell what it shows.
    if (SqlTextCheck::namesSecretTable(sql) && reader.hasColumnWithoutOrigin())
        throw QueryRefused(notAllowed);
    return result;
}

} // namespace admin::service
