#pragma once

#include "maintenance/registers/DowntimeRows.h"

#include <QCoreApplication>
#include <QStringList>

namespace core::data {
class MemDataset;
}

namespace maintenance::registers {

// "Export - prostoje stroje dle typu prostoje sumář": one line per machine
// with its name and cost centre and one column "Prostoj_<type>" per
// downtime type (in the order of the types), holding the machine's hours of
// that type. A type missing from the list only makes the machine's line.
class DowntimeSummary
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::registers::DowntimeSummary)

public:
    // The types, in their order.
    static QStringList types(const core::db::Connection &connection);
    static void fill(core::data::MemDataset &table, const QStringList &types,
                     const std::vector<DowntimeRow> &rows);
    static QString title() { return tr("Prostoje stroje dle typu prostoje - sumář"); }
};

// "Export - prostoj 1 věta (Dornfeld)": one line per stop of a machine with
// its three phases, each with start, end and minutes: the "W" downtimes in a
// row, the first other type after them and the "P" downtimes.
class DowntimeOneLine
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::registers::DowntimeOneLine)

public:
    static void fill(core::data::MemDataset &table, const std::vector<DowntimeRow> &rows);
    static QString title() { return tr("Export - prostoj 1 věta (Dornfeld)"); }
};

} // namespace maintenance::registers
