#pragma once

#include "failures/terminal/TerminalEvents.h"
#include "failures/terminal/TerminalRepair.h"

#include <QCoreApplication>
#include <QString>

#include <functional>

namespace failures::terminal {

// The repair work outside production downtimes: every open "KO" is paired
// with the worker's first usable open "ZO" on the machine, and the pairs of
// one machine share one repair record of the kind without downtime, from
// the earliest start to the latest end, its duration the workers' hours. A
// pair longer than 13 hours is closed without a record; a "KO" without a
// start gets error code "4". A "KO" waits while the machine has an earlier
// reported request without its repair.
class RepairsWithoutDowntime
{
    Q_DECLARE_TR_FUNCTIONS(failures::terminal::RepairsWithoutDowntime)

public:
    // The longest pair booked, in seconds.
    static constexpr qint64 longestPair = 13 * 3600;

    RepairsWithoutDowntime(TerminalEvents &events, TerminalRepair &repairs, ImportLines &lines,
                           QString repairKind);

    std::function<void(const TerminalEvent &row)> step;

    void run();

private:
    struct Group;
    void handle(const QString &machine, TerminalEvent &end, Group &group);

    TerminalEvents &m_events;
    TerminalRepair &m_repairs;
    ImportLines &m_lines;
    QString m_kind;
};

} // namespace failures::terminal
