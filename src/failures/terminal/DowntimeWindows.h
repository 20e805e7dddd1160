#pragma once

#include "failures/terminal/TerminalEvents.h"
#include "failures/terminal/TerminalRepair.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

#include <QHash>

#include <functional>
#include <set>
#include <optional>

namespace core::db {
class Connection;
}

namespace failures::terminal {

class TerminalMachines;

// The production downtimes of the terminal import: every span from a
// machine's "ZVP" to its next "KVP" (a window) becomes downtime rows per
// production day, the workers' "ZO"/"KO" pairs inside it are paired, and
// when a request of the window has a failure report, the pairs book the
// report's repair, resolve the report and the downtime is split into four
// typed parts. Events that cannot be paired get their error code. A row of
// the same machine, day and start already there is never written twice.
class DowntimeWindows
{
    Q_DECLARE_TR_FUNCTIONS(failures::terminal::DowntimeWindows)

public:
    DowntimeWindows(core::db::Connection &connection, TerminalEvents &events,
                    TerminalMachines &machines, TerminalRepair &repairs, ImportLines &lines,
                    QString repairKind);

    // Called once for every open event handled, for the progress.
    std::function<void(const TerminalEvent &row)> step;

    // Writes the downtime rows still kept before it returns.
    void run();

    // The downtime rows of a span, one per production day; kept and written
    // a batch a statement (nothing of the run reads them back but the
    // machine's starts, read before its first row).
    void writeDowntime(const QString &machineCode, const QDateTime &from, const QDateTime &to,
                       const QString &type, bool failure, const QString &trace,
                       const QString &logLine);

private:
    struct Window;
    void handle(const QString &machine, TerminalEvent &end);
    void startedRepair(const QString &machine, TerminalEvent &start, Window &window,
                       const std::vector<TerminalEvent *> &inside);
    void pair(const QString &machine, TerminalEvent &start, TerminalEvent &end, Window &window);
    void resolve(const Window &window);
    void typedDowntimes(const QString &machine, const Window &window, const TerminalEvent &end);

    // The production days and starts of a machine's downtime rows, read once
    // a machine and kept with the rows this run writes.
    std::set<std::pair<QDate, QTime>> &startsOf(const QString &machine);
    void writeKept();

    core::db::Connection &m_connection;
    TerminalEvents &m_events;
    TerminalMachines &m_machines;
    TerminalRepair &m_repairs;
    ImportLines &m_lines;
    QString m_kind;
    QHash<QString, std::set<std::pair<QDate, QTime>>> m_starts;
    QVariantList m_kept; // the values of the downtime rows not yet written
};

} // namespace failures::terminal
