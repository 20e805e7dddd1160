#include "core/services/MaintenanceRecordNumber.h"

#include "core/db/Connection.h"
#include "core/db/Dialect.h"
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
    m_connection.exec(u"SELECT EvidCislo FROM Stroje WHERE "_s
                          + schema::keyEquals(u"Stroje"_s, u"byEvidCisloAsc"_s)
                          + m_connection.dialect().lockRowsSql(),
                      {machine});
}

qint64 MaintenanceRecordNumber::next(const QString &machine, const QString &kind) const
{
    lock(machine);
    // Compared as the keys compare them, through their indexes.
    const QString planIndex = u"byEC&DruhUdrzby&Datum"_s;
    const qint64 plan = m_connection
                            .scalar(u"SELECT MAX(PC) FROM Plan WHERE "_s
                                        + schema::keyEquals(u"Plan"_s, planIndex, 0) + u" AND "_s
                                        + schema::keyEquals(u"Plan"_s, planIndex, 1)
                                        + u" AND (JeVynech IS NULL OR JeVynech = ?)"_s,
                                    {machine, kind, false})
                            .toLongLong();
    const qint64 records =
        m_connection
            .scalar(u"SELECT MAX(ProfPC) FROM Udrzby WHERE "_s
                        + schema::keyEquals(u"Udrzby"_s, u"byMDplanDes"_s, 0) + u" AND "_s
                        + schema::keyEquals(u"Udrzby"_s, u"byMDplanDes"_s, 1),
                    {machine, kind})
            .toLongLong();
    return 1 + std::max(plan, records);
}

} // namespace core::services
