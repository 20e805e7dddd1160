#include "core/db/Dialect.h"

#include "core/db/PostgresDialect.h"
#include "core/db/SqliteDialect.h"

namespace core::db {

std::unique_ptr<Dialect> Dialect::create(Backend backend)
{
    switch (backend) {
    case Backend::Sqlite: return std::make_unique<SqliteDialect>();
    case Backend::Postgres: return std::make_unique<PostgresDialect>();
    }
    return nullptr;
}

} // namespace core::db
