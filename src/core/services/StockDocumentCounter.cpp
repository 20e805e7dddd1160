/*
 * take() reads the number under a row lock and advance() stores its successor. Call both in that
 * order within one transaction, or another writer could read the same number.
 */
#include "core/services/StockDocumentCounter.h"

#include "core/db/Connection.h"
#include "core/db/Dialect.h"
#include "core/db/SaveScope.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace core::services {

StockDocumentCounter::StockDocumentCounter(const db::SaveScope &document)
    : m_connection(document.connection())
{
}

qint64 StockDocumentCounter::take() const
{
    QSqlQuery query = m_connection.exec(u"SELECT CisSkladDokl FROM Param"_s
                                        + m_connection.dialect().lockRowsSql());
    const qint64 number = query.next() ? query.value(0).toLongLong() : 0;
    // An empty or spoilt counter starts at 1, as a new settings row does.
    return number < 1 ? 1 : number;
}

void StockDocumentCounter::advance(qint64 number) const
{
    // Built from the caller's number, so an empty counter taken as 1 becomes 2.
    m_connection.exec(u"UPDATE Param SET CisSkladDokl = ?"_s, {number + 1});
}

} // namespace core::services
