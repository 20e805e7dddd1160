/*
 * Sums the shares of each machine in the database and turns the sums that are off into lines of
 * text.
 */
#include "jobs/capacity/ShareCheck.h"

#include "core/db/Connection.h"
#include "core/db/ResultRows.h"

using namespace Qt::StringLiterals;

namespace jobs::capacity {

QStringList ShareCheck::findings(const core::db::Connection &connection)
{
    QStringList lines;
    const auto rows =
        connection.select(u"SELECT IDstroje, SUM(COALESCE(ProcDispCasStrNaOp, 0)) FROM OperStroje "
                          u"GROUP BY IDstroje ORDER BY IDstroje"_s);
    while (rows->next()) {
        const qint64 sum = rows->value(1).toLongLong();
        // Empty shares count as 0, so a machine without any passes; 60 + 50 gives 110 and is
        // reported.
        if (sum != 0 && sum != 100)
            lines << tr("Evid.č. ") + rows->value(0).toString() + tr(" suma proc.podílů = ")
                    + QString::number(sum) + tr("% !!!");
    }
    return lines;
}

} // namespace jobs::capacity
