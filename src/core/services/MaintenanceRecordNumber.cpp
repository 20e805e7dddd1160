#include "core/services/MaintenanceRecordNumber.h"

#include "core/db/Connection.h"
#include "core/db/Dialect.h"
#include "core/db/ResultRows.h"
#include "core/db/SaveScope.h"
#include "core/schema/tables/IndexKeys.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace core::services {

MaintenanceRecordNumber::MaintenanceRecordNumber(const db::SaveScope &record)
    : m_connection(record.connection())
{
}

void MaintenanceRecordNumber::lock(const QString &machine) const
{
    // Through the connection's kept statements, as the two reads below: an
    // import numbers a record for every row it takes.
    m_connection
        .select(u"SELECT EvidCislo FROM Stroje WHERE "_s
                    + schema::keyEquals(u"Stroje"_s, u"byEvidCisloAsc"_s)
                    + m_connection.dialect().lockRowsSql(),
                {machine})
        ->next();
}

qint64 MaintenanceRecordNumber::next(const QString &machine, const QString &kind) const
{
    lock(machine);
    // Compared as the keys compare them, through their indexes; the texts
    // are made once (the schema does not change while the program runs).
    static const QString planIndex = u"byEC&DruhUdrzby&Datum"_s;
    static const QString planSql = u"SELECT MAX(PC) FROM Plan WHERE "_s
        + schema::keyEquals(u"Plan"_s, planIndex, 0) + u" AND "_s
        + schema::keyEquals(u"Plan"_s, planIndex, 1) + u" AND (JeVynech IS NULL OR JeVynech = ?)"_s;
    static const QString recordsSql = u"SELECT MAX(ProfPC) FROM Udrzby WHERE "_s
        + schema::keyEquals(u"Udrzby"_s, u"byMDplanDes"_s, 0) + u" AND "_s
        + schema::keyEquals(u"Udrzby"_s, u"byMDplanDes"_s, 1);
    const auto highest = [this](const QString &sql, const QVariantList &values) {
        const std::unique_ptr<db::ResultRows> row = m_connection.select(sql, values);
        return row->next() ? row->value(0).toLongLong() : 0;
    };
    const qint64 plan = highest(planSql, {machine, kind, false});
    const qint64 records = highest(recordsSql, {machine, kind});
    return 1 + std::max(plan, records);
}

} // namespace core::services
