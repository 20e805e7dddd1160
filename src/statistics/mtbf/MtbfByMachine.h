#pragma once

#include "statistics/mtbf/MtbfFigures.h"

#include <QCoreApplication>
#include <QDate>
#include <QVariantList>

#include <functional>
#include <optional>

namespace core::db {
class Connection;
}

namespace statistics::mtbf {

// A machine as the statistics read it, with the names of its lines.
struct MachineRef
{
    QString number; // EvidCislo
    QString name;
    QString costCentre;
    QString typ3;
    QString typ3Name;
    QString shutdownPoint; // BodOdstavky
    QString shutdownPointName;
};

// Which machines a run covers: every machine, or those a bound condition on
// Stroje picks.
struct MachineFilter
{
    QString condition; // an SQL condition with "?" for each value; empty: all
    QVariantList values;
};

// The machines of a filter in registration-number order.
std::vector<MachineRef> machinesOf(core::db::Connection &connection,
                                   const MachineFilter &filter = {});

enum class LineKind { None, Typ3, ShutdownPoint };

struct MachineResult
{
    std::vector<MtbfRow> rows; // in machine order, or line order
    Pooled pooled;             // machine mode only
    bool stopped = false;      // the progress asked to stop: the rows are partial
};

// MTBF and MTTR per machine, or per line, over a date range: every machine's
// day totals are rewritten (one transaction for the run) and summed; a
// machine without available time in the range is left out. A line sums the
// available time, failures and failure time of all its machines.
class MtbfByMachine
{
    Q_DECLARE_TR_FUNCTIONS(statistics::MtbfByMachine)

public:
    // Told after each machine (n of N); answering false stops the run, and
    // what was written so far stays.
    using Progress = std::function<bool(int done, int total)>;

    explicit MtbfByMachine(core::db::Connection &connection);

    // None when a date is missing or from is after to.
    std::optional<MachineResult> compute(const std::vector<MachineRef> &machines, QDate from,
                                         QDate to, LineKind lines = LineKind::None,
                                         const Progress &progress = {});

    static QString lineKeyOf(const MachineRef &machine, LineKind lines);

private:
    core::db::Connection &m_connection;
};

} // namespace statistics::mtbf
