/*
 * Posts a PM card that is in edit mode, after making sure that the CisloPM of a finished card is
 * not used by another card of its machine. The caller's transaction must be open, because the row
 * lock lasts only until it ends.
 */
#include "maintenance/register/PmCardFinish.h"

#include "core/data/Dataset.h"
#include "core/data/Field.h"
#include "core/db/Connection.h"
#include "core/db/Dialect.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace maintenance::performed {

void postFinishedCard(core::db::Connection &connection, core::data::Dataset &card)
{
    if (!card.isEditing())
        return;
    if (card[u"Dokonceno"_s].asBool() && !card[u"CisloPM"_s].isNull()) {
        const QVariant machine = card[u"EvidCisloStroje"_s].value();
        QSqlQuery lock = connection.exec(u"SELECT EvidCislo FROM Stroje WHERE EvidCislo = ?"_s
                                             + connection.dialect().lockRowsSql(),
                                         {machine});
        // The row's value is not needed, the select only takes the lock.
        lock.finish();
        const bool taken =
            connection
                .scalar(u"SELECT COUNT(*) FROM PMcard WHERE EvidCisloStroje = ? AND CisloPM = ? "
                        "AND NOT (DruhUdrzby = ? AND ProfPC = ?)"_s,
                        {machine, card[u"CisloPM"_s].value(), card[u"DruhUdrzby"_s].value(),
                         card[u"ProfPC"_s].value()})
                .toInt()
            > 0;
        // If other cards of the machine hold 1, 2 and 3 and this one also came with 3, it gets 4.
        if (taken)
            card[u"CisloPM"_s] =
                connection
                    .scalar(u"SELECT MAX(CisloPM) FROM PMcard WHERE EvidCisloStroje = ?"_s,
                            {machine})
                    .toInt()
                + 1;
    }
    card.post();
}

} // namespace maintenance::performed
