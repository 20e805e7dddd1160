/*
 * Derives the state columns of every machine from reports and plan rows, and marks machines
 * missing from a given list. run() first gathers both sources by machine number, then compares
 * each machine with its target values and collects the differences, and writes them in a second
 * pass. Each reading block ends before the writing starts, so Stroje is not updated while it is
 * being read. markUnclassified() follows the same read-then-write order and is independent of
 * run().
 */
#include "admin/service/MachineStateRefresh.h"

#include "admin/service/RowWrite.h"

#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/schema/SqlNames.h"

#include <QDateTime>
#include <QHash>
#include <QSet>

using namespace Qt::StringLiterals;
using core::schema::sqlnames::rowId;

namespace admin::service {

namespace {

struct ReportFlags
{
    bool stop = false;
    bool warning = false;
};

} // namespace

MachineStateRefresh::MachineStateRefresh(core::db::Connection &connection, Rules rules,
                                         RunProgress progress)
    : m_connection(connection)
    , m_rules(rules)
    , m_progress(std::move(progress))
{
}

int MachineStateRefresh::run()
{
    if (m_progress.step)
        m_progress.step(u"1/2"_s);
    // Only unresolved reports count; a resolved one never sets a flag.
    QHash<QString, ReportFlags> reports;
    {
        // One row per machine: MAX turns its reports into 1 if at least one sets the flag,
        // otherwise 0. The bound values follow the question marks in order, the third being the
        // unresolved state.
        const auto rows = m_connection.select(
            u"SELECT EvidCislo, MAX(CASE WHEN JeStop = ? THEN 1 ELSE 0 END), "
            u"MAX(CASE WHEN JeVystraha = ? THEN 1 ELSE 0 END) FROM Hlaseni "
            u"WHERE Vyrizeno = ? AND (JeStop = ? OR JeVystraha = ?) GROUP BY EvidCislo"_s,
            {true, true, false, true, true});
        while (rows->next())
            reports.insert(rows->value(0).toString(),
                           {rows->value(1).toInt() != 0, rows->value(2).toInt() != 0});
    }
    // The earliest warning date of each machine's plan (null when its warning
    // rows have no date).
    QHash<QString, QVariant> planWarnings;
    {
        const auto rows = m_connection.select(
            u"SELECT EvidCisloStroje, MIN(DatumP) FROM Plan WHERE JeVystraha = ? "
            u"GROUP BY EvidCisloStroje"_s,
            {true});
        while (rows->next())
            planWarnings.insert(rows->value(0).toString(), rows->value(1));
    }

    struct Change
    {
        qint64 id;
        ColumnValues values;
    };
    QList<Change> changes;
    {
        const qint64 total = m_connection.scalar(u"SELECT COUNT(*) FROM Stroje"_s).toLongLong();
        const auto machines = m_connection.select(
            u"SELECT %1, EvidCislo, JeStop, JeVystraha, JePravo, DatumOdstaveni, Bool01, "
            u"ZodOsobaStroj, ZodOsobaSafety FROM Stroje"_s.arg(rowId));
        qint64 counter = 1;
        while (machines->next()) {
            // The bar moves once per hundred machines: a hundred thousand
            // repaints would cost more than the run.
            if (counter % 100 == 1 || counter == total)
                m_progress.advance(counter, total);
            ++counter;
            const QString number = machines->value(1).toString();
            // A machine without a matching report gets a default ReportFlags, both false, and so
            // loses flags left from earlier.
            const ReportFlags flags = reports.value(number);
            const auto plan = planWarnings.constFind(number);
            const bool stop = flags.stop;
            // A plan row counts as a warning by its presence alone, even when its date is null.
            const bool warning = flags.warning || plan != planWarnings.cend();
            ColumnValues values;
            // Queues a flag only when the stored one differs. The position must be that of the
            // same column in the SELECT above; a null flag reads as false.
            const auto keep = [&](const QString &column, int at, bool wanted) {
                if (machines->value(at).toBool() != wanted)
                    values.append({column, wanted});
            };
            keep(u"JeStop"_s, 2, stop);
            keep(u"JeVystraha"_s, 3, warning);
            // The date is only ever replaced by a real one: without a warning row, or with undated
            // ones only, the stored date stays.
            if (plan != planWarnings.cend() && !plan.value().isNull()
                && machines->value(5).toDateTime() != plan.value().toDateTime())
                values.append({u"DatumOdstaveni"_s, plan.value()});
            // Uses the newly computed flags, not the stored ones, so a single run is enough to
            // bring JePravo in line.
            if (m_rules.machineRight)
                keep(u"JePravo"_s, 4, !stop && !warning);
            // A null person number reads as 0, so it counts as not filled.
            if (m_rules.responsiblePersons)
                keep(u"Bool01"_s, 6,
                     machines->value(7).toLongLong() != 0 && machines->value(8).toLongLong() != 0);
            if (!values.isEmpty())
                changes.append({machines->value(0).toLongLong(), std::move(values)});
        }
    }

    if (m_progress.step)
        m_progress.step(u"2/2"_s);
    const qint64 total = changes.size();
    qint64 counter = 1;
    for (const Change &change : changes) {
        // With 250 changes the bar moves at 1, 101, 201 and 250; the second condition makes it
        // reach the end.
        if (counter % 100 == 1 || counter == total)
            m_progress.advance(counter, total);
        ++counter;
        setColumns(m_connection, u"Stroje"_s, change.id, change.values);
    }
    return int(changes.size());
}

int MachineStateRefresh::markUnclassified(const QStringList &classified)
{
    // Without this return an empty list would mark every machine.
    if (classified.isEmpty())
        return 0;
    // Numbers are matched exactly, including letter case.
    const QSet<QString> listed(classified.cbegin(), classified.cend());
    QList<qint64> unlisted;
    {
        const auto machines = m_connection.select(
            u"SELECT %1, EvidCislo FROM Stroje ORDER BY EvidCislo"_s.arg(rowId));
        while (machines->next()) {
            if (!listed.contains(machines->value(1).toString()))
                unlisted.append(machines->value(0).toLongLong());
        }
    }
    qint64 counter = 1;
    for (const qint64 id : unlisted) {
        m_progress.advance(counter++, unlisted.size());
        // Both columns are written whatever they hold, so a repeated run writes and counts the
        // same machines again.
        setColumns(m_connection, u"Stroje"_s, id,
                   {{u"Str02"_s, unclassifiedText()}, {u"Str03"_s, unclassifiedText()}});
    }
    return int(unlisted.size());
}

} // namespace admin::service
