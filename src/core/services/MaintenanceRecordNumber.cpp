#include "core/services/MaintenanceRecordNumber.h"

#include "core/db/Connection.h"
#include "core/db/Dialect.h"
#include "core/db/SaveScope.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace core::services {

MaintenanceRecordNumber::MaintenanceRecordNumber(const db::SaveScope &record)
    : m_connection(record.connection())
{
}

void MaintenanceRecordNumber::lock(const QString &machine) const
{
    m_connection.exec(u"SELECT EvidCislo FROM Stroje WHERE EvidCislo = ?"_s
                          + m_connection.dialect().lockRowsSql(),
                      {machine});
}

qint64 MaintenanceRecordNumber::next(const QString &machine, const QString &kind) const
{
    lock(machine);
    const qint64 plan = m_connection
                            .scalar(u"SELECT MAX(PC) FROM Plan WHERE EvidCisloStroje = ? AND "
                                    "DruhUdrzby = ? AND (JeVynech IS NULL OR JeVynech = ?)"_s,
                                    {machine, kind, false})
                            .toLongLong();
    const qint64 records = m_connection
                               .scalar(u"SELECT MAX(ProfPC) FROM Udrzby WHERE EvidCisloStroje = ? "
                                       "AND DruhUdrzby = ?"_s,
                                       {machine, kind})
                               .toLongLong();
    return 1 + std::max(plan, records);
}

} // namespace core::services
