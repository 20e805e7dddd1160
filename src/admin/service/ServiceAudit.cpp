/*
 * Adds one row to ServisAudit per call, on the caller's connection and with the time the actor
 * carries. The actor's name is cut to 15 characters and the table name to 40.
 */
#include "admin/service/ServiceAudit.h"

#include "core/db/Connection.h"

using namespace Qt::StringLiterals;

namespace admin::service {

void ServiceAudit::record(core::db::Connection &connection, const ServiceActor &actor,
                          const QString &action, const QString &table, const QString &text,
                          int rows)
{
    connection.exec(
        u"INSERT INTO ServisAudit (KodUIS, Kdo, Kdy, Akce, Tabulka, Text, Pocet) "
        u"VALUES (?, ?, ?, ?, ?, ?, ?)"_s,
        {actor.kodUis, actor.name.left(15), actor.when, action, table.left(40), text, rows});
}

} // namespace admin::service
