/*
 * Condenses ordered downtime rows into in-memory tables with two layouts: hours per type for each
 * machine, and one line per stop with three phases. Both fill methods close the table, declare its
 * fields and open it again before the first line is appended. Both make a single pass and keep the
 * current line unposted while later rows still add to it, so it is posted when the next line
 * starts or after the loop. Rows must therefore arrive grouped by machine and in time order, as
 * DowntimeRows::read delivers them.
 */
#include "maintenance/registers/DowntimeSummary.h"

#include "core/data/MemDataset.h"
#include "core/db/Connection.h"
#include "core/schema/tables/IndexKeys.h"

#include <QDateTime>
#include <QHash>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace maintenance::registers {

namespace {

// Fields shared by both exports. Call it between close() and open(), ahead of the export's own
// fields, so that the machine comes first.
void declareMachine(core::data::MemDataset &table)
{
    using core::data::FieldType;
    table.declareField(u"EvidCislo"_s, FieldType::String, 15);
    table.declareField(u"Nazev"_s, FieldType::String, 50);
    table.declareField(u"NaklStred"_s, FieldType::String, 10);
}

// Leaves the new line unposted; the caller goes on writing to it and has to post it.
void appendMachine(core::data::MemDataset &table, const DowntimeRow &row)
{
    table.append();
    table[u"EvidCislo"_s] = row.machine;
    table[u"Nazev"_s] = row.machineName;
    table[u"NaklStred"_s] = row.costCentre;
}

} // namespace

// The order returned here becomes the order of the columns in fill().
QStringList DowntimeSummary::types(const core::db::Connection &connection)
{
    QSqlQuery rows = connection.exec(u"SELECT Typ FROM CisProstoj ORDER BY Typ"_s
                                     + core::schema::keyCollation(u"CisProstoj"_s, u"byDefault"_s));
    QStringList types;
    while (rows.next())
        types << rows.value(0).toString();
    return types;
}

void DowntimeSummary::fill(core::data::MemDataset &table, const QStringList &types,
                           const std::vector<DowntimeRow> &rows)
{
    table.close();
    declareMachine(table);
    // Folding the case lets a downtime find its column even when its type is written in another
    // case than in the list of types.
    QHash<QString, QString> column; // the type, case-folded: its field
    for (const QString &type : types) {
        const QString name = u"Prostoj_"_s + type;
        table.declareField(name, core::data::FieldType::Float).setDisplayFormat(u"0.00"_s);
        column.insert(type.toCaseFolded(), name);
    }
    table.open();
    // Each machine's rows come together.
    QString machine;
    bool any = false;
    for (const DowntimeRow &row : rows) {
        // The flag is needed beside the comparison: a first row with an empty machine would equal
        // the initial empty text and get no line.
        if (!any || row.machine.compare(machine, Qt::CaseInsensitive) != 0) {
            if (any)
                table.post();
            appendMachine(table, row);
            machine = row.machine;
            any = true;
        }
        // The machine's line exists by now, so a row skipped here still leaves its machine in the
        // export, just without hours.
        const auto field = column.constFind(row.type.toCaseFolded());
        if (row.type.isEmpty() || !row.typeKnown || field == column.cend())
            continue;
        // Adds to what the line holds: downtimes of 1.5 and 0.25 hours of one type show as 1.75.
        table[*field] = table[*field].asFloat() + row.lengthHours;
    }
    // No further row follows to post the last machine's line. Without rows there is nothing to
    // post.
    if (any)
        table.post();
}

// Works as a small state machine over the rows. A "W" after another type opens a line; later rows
// of the same machine extend its phases until the next such "W". Rows met before a machine has an
// open line are passed over.
void DowntimeOneLine::fill(core::data::MemDataset &table, const std::vector<DowntimeRow> &rows)
{
    using core::data::FieldType;
    table.close();
    declareMachine(table);
    // Each phase gets three fields named by its prefix, for example Wod, Wdo and Wprostoj.
    for (const QString &phase : {u"W"_s, u"2"_s, u"P"_s}) {
        table.declareField(phase + u"od"_s, FieldType::DateTime)
            .setDisplayFormat(u"dd.MM.yyyy hh:mm:ss"_s);
        table.declareField(phase + u"do"_s, FieldType::DateTime)
            .setDisplayFormat(u"dd.MM.yyyy hh:mm:ss"_s);
        table.declareField(phase + u"prostoj"_s, FieldType::Float).setDisplayFormat(u"0.00"_s);
    }
    table.open();
    // Reads both ends back from the current line, so it has to run after they are set. From 08:00
    // to 08:45 gives 45.
    const auto minutes = [&table](const QString &phase) {
        const QDateTime from = table[phase + u"od"_s].asDateTime();
        const QDateTime to = table[phase + u"do"_s].asDateTime();
        table[phase + u"prostoj"_s] = from.msecsTo(to) / 60'000.0;
    };
    QString previous;
    QString second; // the second phase's type; "NIC" once another one followed
    bool pReached = false;
    bool open = false; // a line is being written
    for (const DowntimeRow &row : rows) {
        const QDateTime start(row.day, row.from);
        const QDateTime end(row.day, row.to);
        // Taken before a new line may be appended, so it speaks of the line open when the row
        // arrived. The branches below that use it exclude the row that opens a line.
        const bool sameMachine =
            open && table[u"EvidCislo"_s].asString().compare(row.machine, Qt::CaseInsensitive) == 0;
        if (row.type == u"W"_s && previous != u"W"_s) {
            if (open)
                table.post();
            appendMachine(table, row);
            open = true;
            table[u"Wod"_s] = start;
            table[u"Wdo"_s] = end;
            minutes(u"W"_s);
            second.clear();
            pReached = false;
        } else if (row.type == u"W"_s && sameMachine) {
            // Just the end moves. "W" from 08:00 to 08:10 followed by "W" from 08:15 to 08:30
            // becomes 08:00 to 08:30, 30 minutes, the gap included.
            table[u"Wdo"_s] = end;
            minutes(u"W"_s);
        }
        if (row.type != u"W"_s && row.type != u"P"_s && sameMachine && !pReached) {
            // The first type after "W" claims the second phase, and repeats of it extend the
            // phase.
            if (second.isEmpty() || second == row.type) {
                if (table[u"2od"_s].isNull())
                    table[u"2od"_s] = start;
                if (table[u"2od"_s].asDateTime() < end)
                    table[u"2do"_s] = end;
                minutes(u"2"_s);
                second = row.type;
            } else {
                // Closes the phase for good: after W, A, B, A the last A no longer matches, so the
                // phase ends with the first A.
                second = u"NIC"_s;
            }
        }
        if (row.type == u"P"_s && sameMachine) {
            // The first "P" fixes the start; later ones move the end.
            if (table[u"Pod"_s].isNull())
                table[u"Pod"_s] = start;
            if (table[u"Pod"_s].asDateTime() < end)
                table[u"Pdo"_s] = end;
            minutes(u"P"_s);
            // From here on other types no longer touch the second phase, until a new line resets
            // the flag.
            pReached = true;
        }
        // Set for every row, also those that changed no line, because the next "W" is judged by
        // its direct predecessor.
        previous = row.type;
    }
    if (open)
        table.post();
}

} // namespace maintenance::registers
