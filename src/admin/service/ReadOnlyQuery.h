#pragma once

#include "admin/service/QueryResult.h"

#include <QString>

namespace core::db {
class Connection;
}

namespace admin::service {

// A SELECT typed by a user, run so that it changes nothing and shows no
// secret: one statement only, inside a read-only transaction the database
// enforces (PostgreSQL's READ ONLY transaction; SQLite's read-only statement
// check with query_only), reads of secret columns null on SQLite, and a text
// that names a secret column, whatever its expression or alias, refused on
// both. Result columns whose origin is a secret column are marked secret, as
// are those named HESLO or HESLOKON.
class ReadOnlyQuery
{
public:
    // At most this many rows are read; the result tells when more were left.
    static constexpr int rowLimit = 100000;

    explicit ReadOnlyQuery(core::db::Connection &connection);

    // Throws QueryRefused with the text to show: refused by the rules or by
    // the database (its own text).
    QueryResult run(const QString &sql, int limit = rowLimit) const;

    static inline const QString notAllowed = QStringLiteral("This is not allowed!");
    static inline const QString oneStatement = QStringLiteral("Only one SQL statement is allowed!");
    static inline const QString changesData =
        QStringLiteral("This SQL statement would change data!");

private:
    core::db::Connection &m_connection;
};

} // namespace admin::service
