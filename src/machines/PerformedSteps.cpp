/*
 * Asks the live and then the archive table for the highest ProfPC of one machine and kind and
 * keeps the larger.
 */
#include "machines/PerformedSteps.h"

#include "core/db/Connection.h"
#include "core/schema/tables/IndexKeys.h"

#include <QVariant>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace machines {

int lastPerformedStep(core::db::Connection &connection, const QString &machine, const QString &kind)
{
    int last = 0;
    for (const QString &table : {u"Udrzby"_s, u"UdrzbyA"_s}) {
        // The values follow the index's key parts 0 and 1, machine then kind.
        const QVariant highest =
            connection.scalar(u"SELECT MAX(ProfPC) FROM "_s + table + u" WHERE "_s
                                  + core::schema::keyEquals(table, u"byMDplanDes"_s, 0) + u" AND "_s
                                  + core::schema::keyEquals(table, u"byMDplanDes"_s, 1),
                              {machine, kind});
        // MAX over no rows is null, which toInt() turns into 0; 4 live and 7 archived give 7.
        last = std::max(last, highest.toInt());
    }
    return last;
}

} // namespace machines
