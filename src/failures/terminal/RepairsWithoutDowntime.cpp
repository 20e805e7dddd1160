/*
 * Pairs the "KO" events that are still unprocessed with a "ZO" of the same worker and books the
 * pairs of a machine as one repair. run() gives each machine a fresh Group, and handle() carries
 * the record and its span in it from one end to the next. The result depends on the marks and
 * errors already on the events, as these decide which starts and ends can be used.
 */
#include "failures/terminal/RepairsWithoutDowntime.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace failures::terminal {

struct RepairsWithoutDowntime::Group
{
    std::optional<TerminalRepair::Record> repair;
    QDateTime earliestStart;
    QDateTime latestEnd;
    // The value latestEnd had before it last moved on, put back when the pair turns out too long.
    QDateTime previousLatestEnd;
};

RepairsWithoutDowntime::RepairsWithoutDowntime(TerminalEvents &events, TerminalRepair &repairs,
                                               ImportLines &lines, QString repairKind)
    : m_events(events)
    , m_repairs(repairs)
    , m_lines(lines)
    , m_kind(std::move(repairKind))
{
}

void RepairsWithoutDowntime::run()
{
    // The ends of one machine share a record: the main list moves on to
    // another machine only after the machine's last open event.
    for (const QString &machine : m_events.machines()) {
        Group group;
        for (TerminalEvent *event : m_events.openOf(machine)) {
            if (step)
                step(*event);
            if (event->is("KO") && !event->processed)
                handle(machine, *event, group);
        }
    }
}

void RepairsWithoutDowntime::handle(const QString &machine, TerminalEvent &end, Group &group)
{
    const std::vector<TerminalEvent *> &all = m_events.of(machine);
    // The earliest request that waits for its repair keeps later ends open.
    for (const TerminalEvent *request : all) {
        if (request->is("PNU") && !request->done && request->processed && !request->repaired) {
            // With a waiting request numbered 40, end 55 is left untouched and end 30 goes on.
            if (request->id < end.id)
                return;
            break;
        }
    }
    if (!group.latestEnd.isValid() || end.at > group.latestEnd) {
        group.previousLatestEnd = group.latestEnd;
        group.latestEnd = end.at;
    }
    // A start after the end belongs to a later repair.
    TerminalEvent *start = nullptr;
    for (TerminalEvent *event : all) {
        // A "ZO" that already has an error code, such as the "2" from DowntimeWindows, is passed
        // over.
        if (event->is("ZO") && event->untouched() && event->error.isEmpty()
            && event->worker == end.worker && event->at <= end.at) {
            start = event;
            break;
        }
    }
    if (!start) {
        end.setError(u"4"_s);
        m_lines.trace.append(tr("!!!Chyba č.4. Nenašel ZO - ") + TerminalEvents::describe(end));
        return;
    }
    m_lines.trace.append(tr("2.běh Našel ZO-KO - ") + TerminalEvents::describe(*start));
    start->markProcessed();
    end.markProcessed();
    // Exactly 13 hours, 46800 seconds, is still booked; one second more is not.
    if (start->at.secsTo(end.at) > longestPair) {
        group.latestEnd = group.previousLatestEnd;
        const QString closed =
            tr("Označena opravnou procedurou jako hotová věta ZO-KO s více jak 13h rozdílu : ");
        m_lines.listing.append(closed + QString::number(start->id));
        // Setting the field alone is enough for write(), because markProcessed() has already
        // flagged both events as changed.
        start->workerType = TerminalEvent::discardedMark();
        m_lines.listing.append(closed + QString::number(end.id));
        end.workerType = TerminalEvent::discardedMark();
        return;
    }
    if (!group.earliestStart.isValid() || group.earliestStart > start->at)
        group.earliestStart = start->at;
    m_lines.trace.append(
        tr("od %1 do %2")
            .arg(TerminalEvents::timeText(start->at), TerminalEvents::timeText(end.at)));
    if (!group.repair) {
        // The 0 stands in the place where DowntimeWindows passes the report number, as these
        // repairs have no report.
        group.repair = m_repairs.write(m_kind, 0, start->at, end.at, start->worker, machine);
        const QString key = group.repair->key();
        m_lines.trace.append(tr("2.běh Založena oprava bez výrobního prostoje : ") + key);
        m_lines.trace.append(tr("2.běh Založena oprava bez výrobního prostoje : ") + key);
        m_lines.listing.append(tr("2.běh založena oprava bez výrobního prostoje : ") + key);
    }
    // The worker goes in before the recount, so that the total handed to setSpan() takes in this
    // pair too.
    m_repairs.addWorker(*group.repair, start->worker, start->at, end.at, m_lines);
    const double total = m_repairs.recountProfessions(*group.repair);
    // Seconds are cut off, not rounded: 7:59:48 becomes 7:59.
    const auto minute = [](const QTime &time) { return QTime(time.hour(), time.minute()); };
    m_repairs.setSpan(*group.repair, group.latestEnd.date(), minute(group.earliestStart.time()),
                      minute(group.latestEnd.time()), total);
}

} // namespace failures::terminal
