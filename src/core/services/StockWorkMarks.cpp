#include "core/services/StockWorkMarks.h"

#include "core/db/Connection.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace core::services {

StockWorkMarks StockWorkMarks::read(const db::Connection &connection)
{
    // Locking the row FOR SHARE would let two postings share it and then
    // deadlock when each takes the counter's lock on the same row. Outside a
    // transaction a lock would hold nothing, and would wait for a closing
    // that holds the row.
    const QString lock =
        connection.inTransaction() ? connection.dialect().lockRowsSql() : QString();
    QSqlQuery row =
        connection.exec(u"SELECT JeInventura, JeInventuraSK, JeUzaverka FROM Param"_s + lock);
    StockWorkMarks marks;
    if (row.next()) {
        marks.stockTaking = row.value(0).toBool() || row.value(1).toBool();
        marks.closing = row.value(2).toBool();
    }
    return marks;
}

} // namespace core::services
