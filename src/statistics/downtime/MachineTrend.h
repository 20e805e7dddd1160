#pragma once

#include "statistics/downtime/MachineScope.h"
#include "statistics/downtime/PeriodKey.h"
#include "statistics/downtime/RepairTypeTrend.h"
#include "statistics/downtime/TrendTable.h"

#include <QCoreApplication>
#include <QStringList>

namespace core::db {
class Connection;
}

namespace statistics::downtime {

// The downtime trend by machines: one grouped read of the period's records
// by machine and day, bucketed by day, week, month or year. Per machine, the
// k-th of up to ten machines fills slot k; as a summary (any number of
// machines, a filter or a stop point's subtree) only the sums are filled.
// The rows come by day, so the share of the period read is the progress.
class MachineTrend
{
    Q_DECLARE_TR_FUNCTIONS(statistics::MachineTrend)

public:
    static constexpr int maxMachines = TrendRow::slots;
    // The message refusing a choice for the per-machine chart; empty when
    // allowed. Nothing picked with the filter on is refused as well.
    static QString machinesRefusal(int picked, bool filtered);

    explicit MachineTrend(core::db::Connection &connection);

    // perMachine: slots for machines.machines (Picked scope, at most ten).
    std::optional<TrendTable> read(const MachineScope &machines, bool perMachine, QDate from,
                                   QDate to, PeriodKind kind,
                                   const FillProgress &progress = {}) const;
    // How many machines a scope covers.
    int machineCount(const MachineScope &machines) const;

private:
    core::db::Connection &m_connection;
};

} // namespace statistics::downtime
