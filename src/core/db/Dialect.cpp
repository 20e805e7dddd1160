/*
 * Picks the dialect for a backend, and runs the small catalogue queries whose SQL the derived
 * dialects supply. A failed query is classified by the same dialect and thrown as a DbError.
 */
#include "core/db/Dialect.h"

#include "core/db/PostgresDialect.h"
#include "core/db/SqliteDialect.h"

#include <QSqlQuery>

namespace core::db {

std::unique_ptr<Dialect> Dialect::create(Backend backend)
{
    switch (backend) {
    case Backend::Sqlite: return std::make_unique<SqliteDialect>();
    case Backend::Postgres: return std::make_unique<PostgresDialect>();
    }
    return nullptr;
}

const Dialect &Dialect::of(Backend backend)
{
    // Built at the first call and kept until the process ends, so the returned reference stays
    // valid for its holders.
    static const SqliteDialect sqlite;
    static const PostgresDialect postgres;
    if (backend == Backend::Sqlite)
        return sqlite;
    return postgres;
}

QVariant Dialect::firstValue(const QSqlDatabase &db, const QString &sql,
                             const QVariantList &values) const
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    bool ok = false;
    if (values.isEmpty()) {
        ok = query.exec(sql);
    } else {
        // After a failed prepare() the statement is not executed, so the error thrown below is
        // that of prepare().
        ok = query.prepare(sql);
        for (const QVariant &value : values)
            query.addBindValue(value);
        ok = ok && query.exec();
    }
    if (!ok)
        throw DbError(classify(query.lastError()), query.lastError().text(),
                      query.lastError().nativeErrorCode(), sql);
    return query.next() ? query.value(0) : QVariant();
}

bool Dialect::tableExists(const QSqlDatabase &db, const QString &table) const
{
    // No row and a NULL both count as missing; a query answering 0 or false would count as an
    // existing table.
    return !firstValue(db, tableExistsSql(), {table}).isNull();
}

QStringList Dialect::tableNames(const QSqlDatabase &db) const
{
    QSqlQuery query(db);
    if (!query.exec(tableListSql()))
        throw DbError(classify(query.lastError()), query.lastError().text(),
                      query.lastError().nativeErrorCode(), query.lastQuery());
    QStringList names;
    while (query.next())
        names.append(query.value(0).toString());
    return names;
}

} // namespace core::db
