/*
 * Clears the finished flag and the finish date in one UPDATE, so neither can change without the
 * other.
 */
#include "purchasing/orders/OrderReopening.h"

#include "core/db/Connection.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace purchasing::orders {

void reopenOrder(const core::db::Connection &connection, qint64 order)
{
    connection.exec(u"UPDATE ObjH SET JeKon = ?, DatKon = NULL WHERE CisObj = ?"_s, {false, order});
}

} // namespace purchasing::orders
