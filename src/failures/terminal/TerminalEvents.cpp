/*
 * Loads the rows of ImpTerminal into memory, hands them out by machine and writes changed marks
 * back. read() fills m_events, which owns the events, and then builds the pointers in m_byMachine
 * that of(), openOf() and open() give to callers. Callers alter the events through these pointers,
 * and write() picks up those with the changed flag.
 */
#include "failures/terminal/TerminalEvents.h"

#include "core/db/Connection.h"
#include "core/schema/SqlNames.h"

#include <QSqlQuery>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace failures::terminal {

namespace {

// of() returns a reference, so an unknown machine needs an empty list that outlives the call.
const std::vector<TerminalEvent *> noEvents;

} // namespace

void TerminalEvents::read(core::db::Connection &connection)
{
    // Pointers and references handed out after an earlier read() are invalid from here on.
    m_events.clear();
    m_machines.clear();
    m_byMachine.clear();
    // An empty JeHotovo counts as open in the query and also becomes false through toBool() below,
    // so both agree.
    QSqlQuery rows = connection.exec(
        u"SELECT %1, TypHlas, CasHlas, IDzamestnance, TypPracovnika, JineEvidCislo, "
        u"TypPreruseni, JeHotovo, PorHlas, ChybaZprac, IDtrans, JeZpracovano, JeOprava "
        u"FROM ImpTerminal WHERE JineEvidCislo IN (SELECT JineEvidCislo FROM ImpTerminal "
        u"WHERE JeHotovo = ? OR JeHotovo IS NULL)"_s.arg(core::schema::sqlnames::rowId),
        {false});
    while (rows.next()) {
        TerminalEvent event;
        event.rowId = rows.value(0);
        // is() compares the whole code, so padding blanks would keep an event from being
        // recognised.
        event.code = rows.value(1).toString().trimmed();
        event.at = rows.value(2).toDateTime();
        event.worker = rows.value(3).toLongLong();
        event.workerType = rows.value(4).toString();
        event.machine = rows.value(5).toString();
        event.interruption = rows.value(6).toString();
        event.done = rows.value(7).toBool();
        event.report = rows.value(8).toLongLong();
        event.error = rows.value(9).toString();
        event.id = rows.value(10).toLongLong();
        event.processed = rows.value(11).toBool();
        event.repaired = rows.value(12).toBool();
        m_events.push_back(std::move(event));
    }
    // Pointers are taken only once m_events is complete, because push_back() may move the events
    // and leave earlier pointers dangling.
    for (TerminalEvent &event : m_events)
        m_byMachine[event.machine].push_back(&event);
    for (auto it = m_byMachine.begin(); it != m_byMachine.end(); ++it) {
        std::stable_sort(it->begin(), it->end(),
                         [](const TerminalEvent *a, const TerminalEvent *b) {
                             return a->at != b->at ? a->at < b->at : a->id < b->id;
                         });
        m_machines.append(it.key());
    }
    // QHash has no fixed order of keys; sorting makes runs go through the machines in the same
    // order.
    std::sort(m_machines.begin(), m_machines.end());
}

void TerminalEvents::write(core::db::Connection &connection) const
{
    // Events with the same marks are written together, a chunk of rows a
    // statement.
    constexpr qsizetype chunk = 500;
    QHash<QString, std::pair<QVariantList, QVariantList>> groups; // marks: values, rows
    for (const TerminalEvent &event : m_events) {
        if (!event.changed)
            continue;
        // The order follows the SET list below. A report of 0 and an empty error go back as NULL,
        // while the worker type becomes NULL only if the string is null, not if it is merely
        // empty.
        const QVariantList marks{event.workerType.isNull() ? QVariant()
                                                           : QVariant(event.workerType),
                                 event.done,
                                 event.report != 0 ? QVariant(event.report) : QVariant(),
                                 event.error.isEmpty() ? QVariant() : QVariant(event.error),
                                 event.processed,
                                 event.repaired};
        QString key;
        // NULL gets a character of its own to differ from an empty text, and the closing character
        // keeps neighbouring marks from running together.
        for (const QVariant &mark : marks)
            key += (mark.isNull() ? u"\x01"_s : mark.toString()) + u'\x02';
        auto &group = groups[key];
        if (group.first.isEmpty())
            group.first = marks;
        group.second.append(event.rowId);
    }
    for (const auto &[marks, rows] : std::as_const(groups)) {
        // A group of 1200 rows takes three statements, with 500, 500 and 200 rows; a full one
        // binds 506 values, the six marks first.
        for (qsizetype from = 0; from < rows.size(); from += chunk) {
            const QVariantList part = rows.mid(from, chunk);
            QStringList places(part.size(), u"?"_s);
            connection.exec(
                u"UPDATE ImpTerminal SET TypPracovnika = ?, JeHotovo = ?, PorHlas = ?, "
                u"ChybaZprac = ?, JeZpracovano = ?, JeOprava = ? WHERE %1 IN (%2)"_s.arg(
                    core::schema::sqlnames::rowId, places.join(u", "_s)),
                marks + part);
        }
    }
}

const std::vector<TerminalEvent *> &TerminalEvents::of(const QString &machine) const
{
    const auto found = m_byMachine.constFind(machine);
    return found == m_byMachine.cend() ? noEvents : *found;
}

// Returns a new list, so marking events done while walking it does not disturb the loop, yet the
// pointers still show the current marks.
std::vector<TerminalEvent *> TerminalEvents::openOf(const QString &machine) const
{
    std::vector<TerminalEvent *> open;
    for (TerminalEvent *event : of(machine))
        if (!event->done)
            open.push_back(event);
    return open;
}

std::vector<TerminalEvent *> TerminalEvents::open() const
{
    std::vector<TerminalEvent *> all;
    for (const QString &machine : m_machines)
        for (TerminalEvent *event : of(machine))
            if (!event->done)
                all.push_back(event);
    return all;
}

qsizetype TerminalEvents::openCount() const
{
    return std::count_if(m_events.begin(), m_events.end(),
                         [](const TerminalEvent &event) { return !event.done; });
}

QString TerminalEvents::timeText(const QDateTime &at)
{
    return at.toString(u"d.M.yyyy H:mm:ss"_s);
}

QString TerminalEvents::describe(const TerminalEvent &event)
{
    return u"%1/%2/%3"_s.arg(event.machine, timeText(event.at)).arg(event.worker);
}

} // namespace failures::terminal
