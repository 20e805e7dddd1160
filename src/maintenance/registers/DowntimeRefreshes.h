#pragma once

#include <QCoreApplication>
#include <QString>

namespace core::data {
class TableDataset;
}
namespace core::db {
class Connection;
}

namespace maintenance::registers {

// The two service runs of the downtime register, each one transaction that
// writes only the rows whose value changes (an error leaves every row as it
// was): "Refresh uložených údajů" gives every downtime of an existing
// machine the machine's risk; "Refresh JePorucha dle číselníku prostojů"
// gives the listed downtimes of a known type the type's failure flag.
class DowntimeRefreshes
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::registers::DowntimeRefreshes)

public:
    static inline const QString riskAction = QStringLiteral("ZtoscmgYaczfdti");
    static inline const QString failureAction = QStringLiteral("OuoaqpsIqizvenlTzAuymhin");

    explicit DowntimeRefreshes(core::db::Connection &connection);

    // Answer the rows written.
    int risksFromMachines();
    // list: the register's list, filtered (its condition chooses the rows).
    int failureFlagsFromTypes(const core::data::TableDataset &list);

private:
    core::db::Connection &m_connection;
};

} // namespace maintenance::registers
