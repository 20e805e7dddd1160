#pragma once

#include "statistics/downtime/TrendTable.h"

#include <QStringList>

namespace core::data {
class MemDataset;
}
namespace reporting {
class ReportingServices;
}

namespace statistics {

// The period table of the downtime trend by machines as rows to export or
// print: the period, the hours of each charted machine and their sum, in the
// order of the grid's columns.
class TrendTablePrint
{
public:
    // Fields "SumObdobi", "Pr01" to the last used slot, "PrSum".
    static void fillRows(core::data::MemDataset &rows, const downtime::TrendTable &table,
                         int slots);
    // The report of the table: the screen's heading, under it the chart's
    // title lines, the columns headed by the grid's captions (the period, the
    // used machine slots, the sum); a preview first.
    static void print(reporting::ReportingServices &prints, core::data::MemDataset &rows,
                      const QStringList &captions, const QString &chartTitle);

    static QString slotField(int slot);
};

} // namespace statistics
