#pragma once

#include "admin/service/QueryResult.h"

#include <QString>

#include <memory>

namespace core::db {
class Connection;
}

namespace admin::service {

// A statement typed by a user, run through the engine's own interface rather
// than the SQL layer: only the engine tells whether a text is one statement,
// whether it changes data and which table column a result column comes from.
// The one place that picks the engine of a connection for them.
class TypedStatements
{
public:
    virtual ~TypedStatements() = default;

    static std::unique_ptr<TypedStatements> of(const core::db::Connection &connection);

    // One statement read so that it changes nothing, at most limit rows
    // (truncated tells when more were left); result columns that come from a
    // secret column are marked. Throws QueryRefused.
    virtual QueryResult read(core::db::Connection &connection, const QString &sql,
                             int limit) const = 0;
    // One changing statement inside the caller's transaction; answers the
    // rows it changed. Throws QueryRefused.
    virtual int change(core::db::Connection &connection, const QString &sql) const = 0;
};

} // namespace admin::service
