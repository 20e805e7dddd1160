#pragma once

#include "admin/service/ServiceAudit.h"

#include <QString>

#include <functional>

namespace core::db {
class Connection;
}

namespace admin::service {

// A data- or schema-changing statement an administrator typed in the SQL
// editor's change mode. Contract: one statement, in a transaction of its
// own (refused while another runs); after it ran, confirm is asked with the
// number of rows it changed while the transaction is open, so that the user
// sees what he commits; Yes writes the audit row (who, when, the text, the
// rows) in the same transaction and commits, No or any failure rolls back
// the statement whole. Secret columns read as null on SQLite and a text that
// names one is refused, as in a query; files are never attached, pragmas
// and transactions of the text's own are refused.
class ChangeStatement
{
public:
    struct Outcome
    {
        bool committed = false;
        int rows = 0;
    };

    ChangeStatement(core::db::Connection &connection, ServiceActor actor);

    // Throws QueryRefused with the text to show.
    Outcome run(const QString &sql, const std::function<bool(int rows)> &confirm) const;

private:
    int execute(const QString &sql) const;

    core::db::Connection &m_connection;
    ServiceActor m_actor;
};

} // namespace admin::service
