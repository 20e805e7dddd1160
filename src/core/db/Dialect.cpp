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

QStringList Dialect::tableNames(const QSqlDatabase &db) const
{
    QSqlQuery query(db);
    if (!query.exec(tableListSql()))
        throw DbError(classify(query.lastError()), query.lastError().text(), query.lastError().nativeErrorCode(),
                      query.lastQuery());
    QStringList names;
    while (query.next())
        names.append(query.value(0).toString());
    return names;
}

} // namespace core::db
