/*
 * Brings the maintenance values copied onto machines and their further series back to those of the
 * kinds. run() first normalises the kind types, then loads the catalogue, and machinePass() reads
 * all machines and series into Row objects before checking them. A repair changes the Row in
 * memory and queues the column, and the queue is handed to setColumns once the row's checks are
 * done. The same catalogue then serves the pass over the assigned kinds.
 */
#include "admin/service/KindConsistency.h"

#include "admin/service/AssignedKindConsistency.h"
#include "admin/service/KindCatalogue.h"
#include "admin/service/RowWrite.h"

#include "core/db/Connection.h"
#include "core/db/Dialect.h"
#include "core/db/ResultRows.h"
#include "core/log/VypisLog.h"
#include "core/schema/SqlNames.h"

#include <QHash>
#include <QStringList>

#include <array>

using namespace Qt::StringLiterals;
using core::schema::sqlnames::rowId;

namespace admin::service {

namespace {

// Both limits follow the numbered columns of the tables: levels run from 1 to 5 and diagnostics
// from 1 to 3. Raising one makes the queries ask for columns with the next number.
constexpr int levels = 5;
constexpr int diagnostics = 3;

// The columns of one level of a stepped series (the machine card's and the
// further series' are named alike).
struct LevelColumns
{
    QString name, interval, before, after, sequence, date;
};

// For n = 2 this gives NazevUdrzba2, Interval2, T2e, T2o, PCUdrzba2 and DatumUdrzba2.
LevelColumns levelColumns(int n)
{
    const QString i = QString::number(n);
    return {u"NazevUdrzba"_s + i, u"Interval"_s + i, u"T%1e"_s.arg(i),
            u"T%1o"_s.arg(i),     u"PCUdrzba"_s + i, u"DatumUdrzba"_s + i};
}

QStringList levelColumnList()
{
    QStringList columns;
    for (int n = 1; n <= levels; ++n) {
        const LevelColumns c = levelColumns(n);
        columns << c.name << c.interval << c.before << c.after << c.sequence << c.date;
    }
    return columns;
}

QStringList diagnosticColumnList()
{
    QStringList columns;
    for (int n = 1; n <= diagnostics; ++n) {
        const QString i = QString::number(n);
        columns << u"UdrDg"_s + i << u"TolDg"_s + i << u"PerDg"_s + i << u"DnuNaPerDg"_s + i;
    }
    return columns;
}

// One row read: its hidden number and its values by column, changed in
// place as the checks repair it.
struct Row
{
    qint64 id = 0;
    QHash<QString, QVariant> values;
    ColumnValues changes;

    QString text(const QString &column) const { return values.value(column).toString(); }
    // Both places must be updated: values lets later checks see the repaired value, and changes is
    // what gets written to the table.
    void set(const QString &column, const QVariant &value)
    {
        values.insert(column, value);
        changes.append({column, value});
    }
};

// The query has to select the row number first and then the columns in the order of the list,
// because columns[i] is taken from result position i + 1. selectList() builds such a list from the
// same columns.
QList<Row> readRows(const core::db::Connection &connection, const QString &sql,
                    const QStringList &columns, const QVariantList &bound = {})
{
    QList<Row> rows;
    const auto found = connection.select(sql, bound);
    while (found->next()) {
        Row row;
        row.id = found->value(0).toLongLong();
        for (int i = 0; i < columns.size(); ++i)
            row.values.insert(columns[i], found->value(i + 1));
        rows.append(std::move(row));
    }
    return rows;
}

QString selectList(const core::db::Connection &connection, const QStringList &columns)
{
    QStringList quoted{rowId};
    for (const QString &column : columns)
        quoted.append(connection.dialect().identifier(column));
    return quoted.join(u", "_s);
}

} // namespace

KindConsistency::KindConsistency(core::db::Connection &connection, core::log::VypisLog &log,
                                 RunProgress progress)
    : m_connection(connection)
    , m_log(log)
    , m_progress(std::move(progress))
{
}

void KindConsistency::run()
{
    normaliseKindTypes();
    // Built after the types are normalised, because the catalogue copies TypUdr when it is
    // constructed and would otherwise carry the old spellings.
    const KindCatalogue kinds(m_connection);
    machinePass(kinds);
    AssignedKindConsistency(m_connection, m_log, m_progress).run(kinds);
}

void KindConsistency::normaliseKindTypes()
{
    // Only the all-lower-case spellings are fixed; any other (STUPNOVITA)
    // stays as typed.
    static const std::array<std::pair<QString, QString>, 3> spellings{{
        {u"stupnovita"_s, u"Stupnovita"_s},
        {u"nestupnovita"_s, u"Nestupnovita"_s},
        {u"oprava"_s, u"Oprava"_s},
    }};
    const auto rows = m_connection.select(u"SELECT %1, TypUdr FROM StupneUdrzby"_s.arg(rowId));
    // The fixes are collected while reading and written after the loop, so the table is not
    // updated while its rows are still being fetched.
    QList<QPair<qint64, QString>> fixes;
    while (rows->next()) {
        const QString type = rows->value(1).toString();
        for (const auto &[lower, proper] : spellings) {
            // An exact comparison: "oprava" becomes "Oprava", whereas "OPRAVA" and "Oprava" match
            // no entry and are not written.
            if (type == lower)
                fixes.append({rows->value(0).toLongLong(), proper});
        }
    }
    for (const auto &[id, proper] : fixes)
        setColumns(m_connection, u"StupneUdrzby"_s, id, {{u"TypUdr"_s, proper}});
}

void KindConsistency::machinePass(const KindCatalogue &kinds)
{
    QStringList machineColumns{u"EvidCislo"_s, u"Nazev"_s};
    machineColumns << levelColumnList() << diagnosticColumnList();
    QList<Row> machines = readRows(
        m_connection,
        u"SELECT %1 FROM Stroje ORDER BY EvidCislo"_s.arg(selectList(m_connection, machineColumns)),
        machineColumns);
    QStringList seriesColumns{u"EvidCislo"_s, u"Rada"_s};
    seriesColumns << levelColumnList();
    // Further series grouped by machine number, so that each machine's series are found without
    // another query. Within a machine they keep the query's order by Rada.
    QHash<QString, QList<Row>> furtherSeries;
    for (Row &series : readRows(m_connection,
                                u"SELECT %1 FROM StrojeRadyStup ORDER BY EvidCislo, Rada"_s.arg(
                                    selectList(m_connection, seriesColumns)),
                                seriesColumns))
        furtherSeries[series.text(u"EvidCislo"_s)].append(std::move(series));

    const QString change = tr("Změna u stroje č. - ");
    // The level check, for the machine card (mainSeries) or a further series.
    const auto checkLevel = [&](Row &row, const Row &machine, int n, bool mainSeries) {
        const LevelColumns c = levelColumns(n);
        const QString name = row.text(c.name);
        const KindCatalogue::Kind *kind = kinds.find(name);
        // No kind means one of two things. A name the catalogue does not know leaves the level
        // untouched, while an empty name marks an unused level, whose remaining values are
        // cleared.
        if (!kind) {
            if (!name.isEmpty())
                return;
            // An empty level holds nothing else.
            for (const QString &column :
                 {c.name, c.interval, c.before, c.after, c.sequence, c.date}) {
                // Columns already null are skipped, so a clean empty level queues no change. A
                // name stored as an empty string is not null and does become null.
                if (!row.values.value(column).isNull())
                    row.set(column, QVariant());
            }
            return;
        }
        // The name is repaired before the values are compared. It also matters later, when names
        // of a series are looked up among those on the card.
        if (const auto fixed = KindCatalogue::caseFix(name, kind->nazev))
            row.set(c.name, *fixed);
        // The head takes number and name from the machine, also when row is a further series, as
        // the series rows are read without Nazev.
        const QString head = change + machine.text(u"EvidCislo"_s) + u": "_s
            + machine.text(u"Nazev"_s) + u" ["_s + kind->nazev + u"] "_s;
        const QString series = u"U stroje : "_s + row.text(u"EvidCislo"_s);
        // A line is the text before the old value, the old value, the text
        // between and the new value.
        struct Line
        {
            QString before, between;
        };
        // Compares one copied column as whole numbers and, if it differs, logs and queues it. With
        // 30 stored and 60 in the kind, the card's line ends "Pův. Interval 30 Nový Interval 60";
        // a null on either side is logged as empty text.
        const auto copy = [&](const QString &column, const QVariant &wanted, const Line &onCard,
                              const Line &inSeries) {
            // The old value is taken before row.set() overwrites it, since the log line needs
            // both.
            const QVariant old = row.values.value(column);
            if (!valuesDiffer(old, wanted))
                return;
            const Line &line = mainSeries ? onCard : inSeries;
            m_log.append(line.before + integerText(old) + line.between + integerText(wanted));
            row.set(column, wanted);
        };
        copy(c.interval, kind->interval, {head + tr(" Pův. Interval "), tr(" Nový Interval ")},
             {series + u" změněn interval údržby stroje z:"_s, u" na:"_s});
        copy(c.before, kind->te, {head + u" Old Tol.Před "_s, u" New Tol.Před "_s},
             {series + u" Tol.polePřed "_s, u" -> "_s});
        copy(c.after, kind->to, {head + u" Old Tol.Po "_s, u" New Tol.Po "_s},
             {series + u" Tol.polePo "_s, u" -> "_s});
    };
    const auto checkDiagnostic = [&](Row &machine, int n) {
        const QString i = QString::number(n);
        const QString nameColumn = u"UdrDg"_s + i;
        const KindCatalogue::Kind *kind = kinds.find(machine.text(nameColumn));
        // Unlike an empty level, a diagnostic without a known kind keeps its tolerance, period and
        // day values, whether its name is empty or unknown.
        if (!kind)
            return;
        if (const auto fixed = KindCatalogue::caseFix(machine.text(nameColumn), kind->nazev))
            machine.set(nameColumn, *fixed);
        const QString head = change + machine.text(u"EvidCislo"_s) + u": "_s
            + machine.text(u"Nazev"_s) + u" ["_s + kind->nazev + u"] "_s;
        // Works like the copy for levels, but can compare as floating numbers: with 0.5 stored and
        // 0.25 wanted, a whole-number comparison could miss the difference. That is why the
        // tolerance and the period pass true and the day count passes false.
        const auto copy = [&](const QString &column, const QVariant &wanted, const QString &what,
                              bool floating) {
            const QVariant old = machine.values.value(column);
            if (!valuesDiffer(old, wanted, floating))
                return;
            m_log.append(head + u" Pův. "_s + what + u" "_s + generalText(old) + u" Nová "_s + what
                         + u" "_s + generalText(wanted));
            machine.set(column, wanted);
        };
        copy(u"TolDg"_s + i, kind->tolerDg, u"ToleranceDG"_s, true);
        copy(u"PerDg"_s + i, kind->periodaDg, u"PeriodaDG"_s, true);
        copy(u"DnuNaPerDg"_s + i, kind->dnuNaPerDg, u"DnuNaPerDG"_s + i, false);
    };

    const qint64 total = machines.size();
    qint64 counter = 1;
    // Machines are taken by reference, because the checks write their repairs into the Row itself.
    for (Row &machine : machines) {
        m_progress.advance(counter, total);
        for (int n = 1; n <= levels; ++n)
            checkLevel(machine, machine, n, true);
        for (int n = 1; n <= diagnostics; ++n)
            checkDiagnostic(machine, n);
        setColumns(m_connection, u"Stroje"_s, machine.id, machine.changes);
        // Gathered after the card's levels were checked, so the list holds the repaired names. An
        // unused level adds an empty string, which the test for a non-empty name below keeps from
        // matching.
        QStringList cardNames;
        for (int n = 1; n <= levels; ++n)
            cardNames.append(machine.text(levelColumns(n).name));
        // A machine without further series gets an empty list here, and the loop does nothing.
        for (Row &series : furtherSeries[machine.text(u"EvidCislo"_s)]) {
            for (int n = 1; n <= levels; ++n)
                checkLevel(series, machine, n, false);
            setColumns(m_connection, u"StrojeRadyStup"_s, series.id, series.changes);
            // Runs once the whole series has been repaired. The lookup respects letter case, so it
            // relies on both sides having taken the kind's spelling. A repetition is only logged;
            // neither row is changed for it.
            for (int n = 1; n <= levels; ++n) {
                const QString name = series.text(levelColumns(n).name);
                if (!name.isEmpty() && cardNames.contains(name))
                    m_log.append(u"POZOR! U stroje : "_s + series.text(u"EvidCislo"_s)
                                 + u" je v další řadě tato stupňovitá údržba ["_s + name
                                 + u"] již na kartě tohoto stroje zadaná."_s);
            }
        }
        ++counter;
    }
}

} // namespace admin::service
