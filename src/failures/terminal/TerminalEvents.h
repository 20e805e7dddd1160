#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace core::db {
class Connection;
}

namespace failures::terminal {

// One row of ImpTerminal as a run sees it; the run changes only the marks.
struct TerminalEvent
{
    QVariant rowId;
    QString code;           // TypHlas: "ZVP", "KVP", "PNU", "ZO", "KO"
    QDateTime at;           // CasHlas
    qint64 worker = 0;      // IDzamestnance
    QString workerType;     // TypPracovnika, "XXX" on events closed without data
    QString machine;        // JineEvidCislo
    QString interruption;   // TypPreruseni
    bool done = false;      // JeHotovo
    qint64 report = 0;      // PorHlas
    QString error;          // ChybaZprac
    qint64 id = 0;          // IDtrans
    bool processed = false; // JeZpracovano
    bool repaired = false;  // JeOprava
    bool changed = false;

    bool is(const char *eventCode) const { return code == QLatin1String(eventCode); }
    // Neither done nor processed.
    bool untouched() const { return !done && !processed; }
    // Closed without turning it into data.
    void discard()
    {
        processed = true;
        workerType = discardedMark();
        changed = true;
    }
    void markProcessed()
    {
        processed = true;
        changed = true;
    }
    void setError(const QString &errorCode)
    {
        error = errorCode;
        changed = true;
    }
    static QString discardedMark() { return QStringLiteral("XXX"); }
};

// The lines of a run: the trace (the screen's hidden memo) and the listing
// the log window shows.
struct ImportLines
{
    QStringList trace;
    QStringList listing;

    void both(const QString &line)
    {
        trace.append(line);
        listing.append(line);
    }
};

// The events of every machine that has an open event, done ones included,
// each machine's in time order (the terminal's number breaking ties), read
// once at the start of a run and written back at its end.
class TerminalEvents
{
public:
    void read(core::db::Connection &connection);
    // The changed events, one prepared update a row.
    void write(core::db::Connection &connection) const;

    // The machines in the order of their codes.
    const QStringList &machines() const { return m_machines; }
    // A machine's events in time order.
    const std::vector<TerminalEvent *> &of(const QString &machine) const;
    // A machine's open events in time order, as they are now.
    std::vector<TerminalEvent *> openOf(const QString &machine) const;
    // Every open event, machine by machine.
    std::vector<TerminalEvent *> open() const;
    qsizetype openCount() const;

    // "machine/time/worker" of an event, as the trace lines name it.
    static QString describe(const TerminalEvent &event);
    static QString timeText(const QDateTime &at);

private:
    std::vector<TerminalEvent> m_events;
    QStringList m_machines;
    QHash<QString, std::vector<TerminalEvent *>> m_byMachine;
};

} // namespace failures::terminal
