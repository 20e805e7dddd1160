#pragma once

#include "statistics/downtime/FillProgress.h"
#include "statistics/downtime/MachineScope.h"
#include "statistics/downtime/PeriodKey.h"
#include "statistics/downtime/TrendTable.h"

#include <QCoreApplication>
#include <QStringList>

namespace core::db {
class Connection;
}

namespace statistics::downtime {

// The downtime trend of up to ten level-1 repair types: one grouped read of
// the period's records by machine, type and day, bucketed by week, month or
// year, the k-th chosen type in slot k. The rows come by day, so the share
// of the period read is the fill's progress.
class RepairTypeTrend
{
    Q_DECLARE_TR_FUNCTIONS(statistics::RepairTypeTrend)

public:
    static constexpr int maxTypes = TrendRow::slots;
    // The message refusing a choice of this many types; empty when allowed.
    static QString typesRefusal(int chosen);

    explicit RepairTypeTrend(core::db::Connection &connection);

    // Empty when stopped through the progress.
    std::optional<TrendTable> read(const QStringList &types, const MachineScope &machines,
                                   QDate from, QDate to, PeriodKind kind,
                                   const FillProgress &progress = {}) const;

private:
    core::db::Connection &m_connection;
};

} // namespace statistics::downtime
