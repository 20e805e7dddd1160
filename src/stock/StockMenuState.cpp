/*
 * Works out the stock menu's state from two queries, the role's row in Rights and the settings in
 * Param; a missing row in either leaves closing off.
 */
#include "stock/StockMenuState.h"

#include "core/db/Connection.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace stock {

StockMenuState StockMenuState::read(core::db::Connection &connection, int typUis, bool readOnly)
{
    StockMenuState state;
    QSqlQuery rights =
        connection.exec(u"SELECT VystSklDokl, MUZ FROM Rights WHERE TYPUIS = ?"_s, {typUis});
    const bool hasRow = rights.next();
    const QVariant issue = hasRow ? rights.value(0) : QVariant();
    // A right that is set wins even for a read-only user. A null right and a missing row count
    // alike: false when read-only, otherwise the optional stays empty.
    if (!issue.isNull())
        state.documentEntries = issue.toBool();
    else if (readOnly)
        state.documentEntries = false;
    QSqlQuery param =
        connection.exec(u"SELECT JeInventura, JeInventuraSK, JeUcoSkl, AktUcoSkl FROM Param"_s);
    if (param.next()) {
        const bool stockTaking = param.value(0).toBool() || param.value(1).toBool();
        const bool periods =
            param.value(2).toBool() && !param.value(3).toString().trimmed().isEmpty();
        state.closing = periods && !stockTaking && hasRow && rights.value(1).toBool();
    }
    return state;
}

} // namespace stock
