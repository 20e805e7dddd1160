/*
 * Closes each open "KVP" against the nearest earlier unprocessed "ZVP" of its machine and turns
 * the time between them into rows of StrSledPro. run() picks the ends, handle() gathers the events
 * in between under a Window, and startedRepair() and pair() fill that Window with the repair span
 * as they match the workers' events. A window with a booked repair is cut up by typedDowntimes(),
 * one without a usable request is written whole. Both go through writeDowntime(), which holds the
 * values in m_kept until writeKept() sends them. The processed marks set on the way decide which
 * events later steps may still take.
 */
#include "failures/terminal/DowntimeWindows.h"

#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "failures/terminal/FirstRow.h"
#include "core/schema/tables/IndexKeys.h"
#include "failures/terminal/TerminalMachines.h"

#include <QSqlQuery>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace failures::terminal {

namespace {

const QString emptyType = u"3333"_s;
// Downtime rows a statement: 700 values, within any backend's limit.
constexpr qsizetype batchRows = 100;
// Must match the column list in writeKept() and the values writeDowntime() appends, as the value
// count divided by it gives the rows of a batch.
constexpr qsizetype downtimeColumns = 7;

// Drops the milliseconds, so starts at 8:00:05.120 and 8:00:05.870 count as the same start when
// rows are checked for duplicates.
QTime toSecond(const QTime &time)
{
    return QTime(time.hour(), time.minute(), time.second());
}

QString orEmptyType(const QString &type)
{
    // A type of blanks alone counts as empty; other types are passed on untrimmed.
    return type.trimmed().isEmpty() ? emptyType : type;
}

} // namespace

// What is known of one stop so far. earliestStart becomes valid with the first "ZO" handled,
// latestEnd with the first pair, and repair is set only when the window also has a report.
struct DowntimeWindows::Window
{
    QDateTime startAt; // the "ZVP"
    QDateTime endAt;   // the "KVP"
    QString startType;
    bool reportFound = false;
    qint64 report = 0;
    QDateTime requestAt;
    QDateTime earliestStart;
    // May lie after endAt, when a worker's "KO" comes later than the machine's "KVP".
    QDateTime latestEnd;
    QString latestEndType;
    std::optional<TerminalRepair::Record> repair;

    // Both bounds count, so the "ZVP" and "KVP" that make the window lie inside it.
    bool inside(const TerminalEvent &event) const
    {
        return event.at >= startAt && event.at <= endAt;
    }
};

DowntimeWindows::DowntimeWindows(core::db::Connection &connection, TerminalEvents &events,
                                 TerminalMachines &machines, TerminalRepair &repairs,
                                 ImportLines &lines, QString repairKind)
    : m_connection(connection)
    , m_events(events)
    , m_machines(machines)
    , m_repairs(repairs)
    , m_lines(lines)
    , m_kind(std::move(repairKind))
{
}

void DowntimeWindows::run()
{
    // One window a row: each open row of a machine takes the machine's
    // earliest end that is still untouched.
    for (const QString &machine : m_events.machines()) {
        // The list is a copy and serves as a count: with 5 open rows and 2 untouched ends, the
        // first two passes handle one end each and the other three find none.
        const std::vector<TerminalEvent *> rows = m_events.openOf(machine);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (step)
                step(*rows[i]);
            for (TerminalEvent *event : m_events.of(machine)) {
                if (event->is("KVP") && event->untouched()) {
                    handle(machine, *event);
                    break;
                }
            }
        }
    }
    writeKept();
}

void DowntimeWindows::handle(const QString &machine, TerminalEvent &end)
{
    const std::vector<TerminalEvent *> &all = m_events.of(machine);
    m_lines.trace.append(tr("Našel KVP - ") + TerminalEvents::describe(end));
    // Marked before the search for a start: run() takes the first untouched end, so one left
    // unmarked for want of a "ZVP" would be picked again on the next pass.
    end.markProcessed();
    TerminalEvent *start = nullptr;
    // The reverse walk begins just before the end, so the nearest preceding "ZVP" wins, not the
    // machine's first.
    const auto at = std::find(all.begin(), all.end(), &end);
    for (auto it = std::make_reverse_iterator(at); it != all.rend(); ++it) {
        if ((*it)->is("ZVP") && !(*it)->processed) {
            start = *it;
            break;
        }
    }
    if (!start) {
        end.setError(u"1"_s);
        m_lines.trace.append(tr("!!!Chyba č.1. Nenašel ZVP - ") + TerminalEvents::describe(end));
        return;
    }
    Window window;
    window.startAt = start->at;
    window.endAt = end.at;
    window.startType = start->interruption;
    m_lines.trace.append(tr("Našel ZVP - ") + TerminalEvents::describe(*start));
    start->markProcessed();

    std::vector<TerminalEvent *> inside;
    for (TerminalEvent *event : all)
        if (!event->done && window.inside(*event))
            inside.push_back(event);
    // Two are taken off for the "ZVP" and "KVP". front() needs no test, because the end is not
    // done and lies in its own window.
    m_lines.trace.append(tr("Počet vět mezi ZVP a KVP = %1 - ").arg(qsizetype(inside.size()) - 2)
                         + TerminalEvents::describe(*inside.front()));

    TerminalEvent *request = nullptr;
    for (TerminalEvent *event : inside) {
        if (event->is("PNU") && event->processed && !event->done && event->report != 0) {
            request = event;
            break;
        }
    }
    if (inside.size() == 2 || !request) {
        if (m_machines.find(machine)) {
            if (inside.size() > 2) {
                for (TerminalEvent *closed : {start, &end}) {
                    closed->done = true;
                    closed->changed = true;
                }
            }
            writeDowntime(
                machine, window.startAt, window.endAt, orEmptyType(window.startType), false,
                tr("Prostoj - %1/%2").arg(machine, TerminalEvents::timeText(window.startAt)),
                tr("Založen Prostoj ZVP-KVP : ") + machine);
        }
    }
    // Has to be set before the workers' events are walked, because pair() books a repair only for
    // a window with a report.
    if (request) {
        window.reportFound = true;
        window.requestAt = request->at;
        window.report = request->report;
    }

    // Marks are read afresh at each event: a "KO" that startedRepair() took for an earlier "ZO" is
    // already processed when the loop reaches it.
    for (TerminalEvent *event : inside) {
        if (event->is("ZO") && !event->processed)
            startedRepair(machine, *event, window, inside);
        if (event->is("KO") && !event->processed) {
            TerminalEvent *partner = nullptr;
            for (TerminalEvent *other : inside) {
                if (other->is("ZO") && other->untouched() && other->worker == event->worker) {
                    partner = other;
                    break;
                }
            }
            // A pair found from its end is only marked; it books no repair and leaves the window's
            // span alone.
            if (partner) {
                partner->markProcessed();
                event->markProcessed();
            } else {
                event->setError(u"3"_s);
                m_lines.trace.append(tr("!!!Chyba č.3. Nenašel ZO - ")
                                     + TerminalEvents::describe(*event));
            }
        }
    }
    // The split needs earliestStart and latestEnd; a booked repair means that both have been set.
    if (window.reportFound && window.repair)
        typedDowntimes(machine, window, end);
}

void DowntimeWindows::startedRepair(const QString &machine, TerminalEvent &start, Window &window,
                                    const std::vector<TerminalEvent *> &inside)
{
    if (!window.earliestStart.isValid() || window.earliestStart > start.at)
        window.earliestStart = start.at;
    for (TerminalEvent *other : inside) {
        if (other->is("KO") && other->untouched() && other->worker == start.worker) {
            pair(machine, start, *other, window);
            return;
        }
    }
    // The code stays on the "ZO" even if a later "KO" is found below, since pairing clears no
    // errors.
    start.setError(u"2"_s);
    m_lines.trace.append(tr("!!!Chyba č.2. Nenašel KO - ") + TerminalEvents::describe(start));
    // The worker's end after the downtime, before any later start of his.
    for (TerminalEvent *later : m_events.of(machine)) {
        // For a window ending at 12:00 and a "ZO" at 9:00, the same worker's "KO" at 13:00 is
        // taken, unless an unprocessed "ZO" of that worker at 12:30 stops the search first.
        if (later->done || later->worker != start.worker || later->at <= window.endAt)
            continue;
        if (later->is("ZO") && !later->processed)
            return;
        if (later->is("KO") && !later->processed) {
            pair(machine, start, *later, window);
            return;
        }
    }
}

void DowntimeWindows::pair(const QString &machine, TerminalEvent &start, TerminalEvent &end,
                           Window &window)
{
    if (!window.latestEnd.isValid() || end.at > window.latestEnd) {
        window.latestEnd = end.at;
        window.latestEndType = end.interruption;
    }
    start.markProcessed();
    end.markProcessed();
    if (!window.reportFound)
        return;
    // The first pair creates the record; later pairs of the window join it and may widen its span.
    if (!window.repair) {
        window.repair =
            m_repairs.write(m_kind, window.report, start.at, end.at, start.worker, machine);
        for (TerminalEvent *request : m_events.of(machine)) {
            if (request->is("PNU") && !request->done && request->report == window.report) {
                // This mark ends the wait in RepairsWithoutDowntime::handle(), which holds back
                // ends numbered after an unrepaired request.
                request->repaired = true;
                request->changed = true;
                break;
            }
        }
        m_lines.both(tr("Založena oprava : ") + window.repair->key());
    }
    m_repairs.addWorker(*window.repair, start.worker, start.at, end.at, m_lines);
    m_repairs.setSpan(*window.repair, window.latestEnd.date(),
                      toSecond(window.earliestStart.time()), toSecond(window.latestEnd.time()),
                      TerminalRepair::hours(window.earliestStart, window.latestEnd));
    resolve(window);
}

void DowntimeWindows::resolve(const Window &window)
{
    const QVariantList report =
        firstRow(m_connection, u"SELECT Kdy, Kdo, Popis FROM Hlaseni WHERE PorHlas = ?"_s,
                 {window.report}, 3);
    if (report.isEmpty())
        return;
    const QDateTime reported = report[0].toDateTime();
    const QVariant author = report[1];
    QVariant description = report[2];
    const QDateTime resolved = window.latestEnd;
    // A report of 6:00 and a last repair end of 8:30 give 9000 seconds, so 2.5 hours; an invalid
    // report time gives 0.
    const double hoursSince = reported.isValid() ? double(reported.secsTo(resolved)) / 3600.0 : 0.0;
    // Text already there is kept. This runs after each pair, so from the second pair on the note
    // written by the first is found and not added again.
    if (description.toString().isEmpty())
        description =
            QString(u"\n"_s + tr("Hlášení vyřízeno zápisem opravy při importu (ImpTerminal): ")
                    + window.repair->key());
    m_connection.exec(u"UPDATE Hlaseni SET Vyrizeno = ?, Odsunuto = ?, KdyVyr = ?, KdoVyr = ?, "
                      u"Dat1Reakce = ?, ReDoba = ?, DobaStart = ?, Popis = ? WHERE PorHlas = ?"_s,
                      {true, false, resolved, author, resolved, hoursSince, hoursSince, description,
                       window.report});
    m_lines.listing.append(tr("Vyřízeno hlášení č.%1").arg(window.report));
}

// With "ZVP" 8:00, request 8:10, first "ZO" 8:40, last "KO" 10:00 and "KVP" 10:15 the parts are
// 8:00-8:10, 8:10-8:40, 8:40-10:00 and 10:00-10:15.
void DowntimeWindows::typedDowntimes(const QString &machine, const Window &window,
                                     const TerminalEvent &end)
{
    const QString where = TerminalEvents::describe(end);
    const auto span = [&](const QDateTime &from, const QDateTime &to, const QString &type, int n) {
        if (!from.isValid() || !to.isValid())
            return;
        writeDowntime(machine, from, to, type, true, tr("Prostoj typ %1 - ").arg(n) + where,
                      tr("Založen Prostoj typ %1 - ").arg(n) + machine);
    };
    span(window.startAt, window.requestAt, orEmptyType(window.startType), 1);
    // When the repair began before the request this span runs backwards, and writeDowntime() drops
    // it.
    span(window.requestAt, window.earliestStart, u"W"_s, 2);
    span(window.earliestStart, window.latestEnd, orEmptyType(window.latestEndType), 3);
    // Equal times are kept out here because writeDowntime() refuses only spans that run backwards
    // and would accept one of zero length.
    if (window.endAt > window.latestEnd)
        span(window.latestEnd, window.endAt, u"P"_s, 4);
}

// The reference points into m_starts and may become invalid once another machine is inserted, so
// it has to be used at once.
std::set<std::pair<QDate, QTime>> &DowntimeWindows::startsOf(const QString &machine)
{
    auto found = m_starts.find(machine);
    if (found != m_starts.end())
        return *found;
    std::set<std::pair<QDate, QTime>> starts;
    const std::unique_ptr<core::db::ResultRows> rows =
        m_connection.select(u"SELECT VyrDat, CasProstOd FROM StrSledPro WHERE "_s
                                + core::schema::keyEquals(u"StrSledPro"_s, u"byVyrDat"_s),
                            {machine});
    while (rows->next())
        starts.insert({rows->value(0).toDate(), rows->value(1).toTime()});
    return *m_starts.insert(machine, std::move(starts));
}

void DowntimeWindows::writeDowntime(const QString &machineCode, const QDateTime &from,
                                    const QDateTime &to, const QString &type, bool failure,
                                    const QString &trace, const QString &logLine)
{
    const std::optional<TerminalMachines::Machine> machine = m_machines.find(machineCode);
    // A span that ends before it starts is no downtime.
    if (!machine || to < from)
        return;
    const qint64 days = from.date().daysTo(to.date());
    const QTime midnight(0, 0);
    // A span from 22:00 on one day to 6:15 two days later gives three rows: 22:00-23:59:59,
    // 0:00-23:59:59 and 0:00-6:15. The first is stored with the length 1:59:59.
    for (qint64 i = 0; i <= days; ++i) {
        const QDateTime day(from.date().addDays(i), midnight);
        const QTime start = i == 0 ? toSecond(from.time()) : midnight;
        const QTime stop = days > 0 && i < days ? QTime(23, 59, 59) : toSecond(to.time());
        // The insert tests and records the start in one step; a start already known is skipped
        // along with its log lines.
        if (!startsOf(machine->number).insert({day.date(), start}).second)
            continue;
        m_lines.trace.append(trace);
        m_lines.listing.append(logLine);
        m_kept << machine->number << day << start << stop << type << failure
               << QTime(0, 0).addSecs(start.secsTo(stop));
        if (m_kept.size() >= batchRows * downtimeColumns)
            writeKept();
    }
}

void DowntimeWindows::writeKept()
{
    // With no rows the VALUES list would be empty and the statement invalid.
    if (m_kept.isEmpty())
        return;
    const QStringList rows(m_kept.size() / downtimeColumns, u"(?, ?, ?, ?, ?, ?, ?)"_s);
    m_connection.exec(u"INSERT INTO StrSledPro (EvidCisStroje, VyrDat, CasProstOd, CasProstDo, "
                      u"TypProstoje, JePorucha, DelkaProstoje) VALUES "_s
                          + rows.join(u", "_s),
                      m_kept);
    m_kept.clear();
}

} // namespace failures::terminal
