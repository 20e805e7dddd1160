/*
 * Compares the assigned kinds in StrojeProf with their machine and their kind, then deletes a row
 * or writes its differing columns in one update. Machines and further series are read into hashes
 * and the assigned rows into a list before the first write. Each row then goes through fixed
 * steps: machine, kind, settings, the stepped-kind delete, the update and the check for repeated
 * kinds. The order matters, because later steps use the number, kind name and control already
 * corrected by earlier ones.
 */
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

using namespace Qt::StringLiterals;
using core::schema::sqlnames::rowId;

namespace admin::service {

namespace {

// Both series queries put these columns right after EvidCislo, which is why namesFrom is called
// with first = 1 for either.
QString seriesNames()
{
    return u"NazevUdrzba1, NazevUdrzba2, NazevUdrzba3, NazevUdrzba4, NazevUdrzba5"_s;
}

// Always gives five entries: a null or unfilled column stays in the list as an empty string.
QStringList namesFrom(const core::db::ResultRows &row, int first)
{
    QStringList names;
    for (int i = first; i < first + 5; ++i)
        names.append(row.value(i).toString());
    return names;
}

// evidCislo keeps the stored spelling, because the hash key is case folded and cannot give it
// back.
struct Machine
{
    QString evidCislo;
    QStringList card;
};

} // namespace

AssignedKindConsistency::AssignedKindConsistency(core::db::Connection &connection,
                                                 core::log::VypisLog &log, RunProgress progress)
    : m_connection(connection)
    , m_log(log)
    , m_progress(std::move(progress))
{
}

void AssignedKindConsistency::run(const KindCatalogue &kinds)
{
    // Machine numbers are looked up whatever their letter case.
    QHash<QString, Machine> machines;
    {
        // Numbers differing only in letter case share one key, so the row read later replaces the
        // earlier one.
        const auto rows =
            m_connection.select(u"SELECT EvidCislo, %1 FROM Stroje"_s.arg(seriesNames()));
        while (rows->next()) {
            const QString number = rows->value(0).toString();
            if (!number.isEmpty())
                machines.insert(number.toCaseFolded(), {number, namesFrom(*rows, 1)});
        }
    }
    // Keyed by the number exactly as stored, unlike machines; a series is found only under the
    // machine's own spelling.
    QHash<QString, QList<QStringList>> furtherSeries;
    {
        const auto rows = m_connection.select(
            u"SELECT EvidCislo, %1 FROM StrojeRadyStup ORDER BY EvidCislo, Rada"_s.arg(
                seriesNames()));
        while (rows->next())
            furtherSeries[rows->value(0).toString()].append(namesFrom(*rows, 1));
    }

    // TO is an SQL keyword, so the dialect supplies the form in which the column name can stand in
    // the statement.
    const QString to = m_connection.dialect().identifier(u"To"_s);
    const auto rows = m_connection.select(
        u"SELECT %1, EvidCislostroje, IDstupneU, TypUdr, Interval, Te, %2, RidU, PerDg, TolDg, "
        u"DnuPerDg, PrDenNapoc, Diagnostika FROM StrojeProf ORDER BY EvidCislostroje, %1"_s.arg(
            rowId, to));
    struct Assigned
    {
        // The id is kept apart, so an index into values is one less than the column's place in the
        // select: Interval is column 4 there and values[3] here. A column added to the select must
        // keep this shift and the loop's bound of 12.
        qint64 id;
        QVariantList values;
    };
    QList<Assigned> assigned;
    while (rows->next()) {
        Assigned row{rows->value(0).toLongLong(), {}};
        for (int i = 1; i <= 12; ++i)
            row.values.append(rows->value(i));
        assigned.append(std::move(row));
    }

    const QString change = tr("Změna u stroje č. - ");
    const qint64 total = assigned.size();
    qint64 counter = 1;
    for (const Assigned &row : assigned) {
        // Counts from 1, so three rows report 1, 2 and 3 of 3, including rows that are then
        // deleted.
        m_progress.advance(counter++, total);
        ColumnValues changes;
        QString number = row.values[0].toString();
        QString kindName = row.values[1].toString();
        QString type = row.values[2].toString();
        // Captures by reference, so the log line shows number and kindName as they stand at the
        // call, corrected or not. The caller must continue afterwards, since the row no longer
        // exists.
        const auto remove = [&](const QString &line) {
            m_log.append(line + number + u" ["_s + kindName + u"]"_s);
            deleteRow(m_connection, u"StrojeProf"_s, row.id);
        };

        // The comparison is case-sensitive and covers just these two spellings: "oprava" becomes
        // "Oprava", while any other text is left as it is.
        if (type == u"nestupnovita"_s || type == u"oprava"_s) {
            type[0] = type[0].toUpper();
            changes.append({u"TypUdr"_s, type});
        }
        // An empty number goes straight to the end iterator, the same result as an unknown
        // machine, so both lead to the delete below.
        const auto machine =
            number.isEmpty() ? machines.cend() : machines.constFind(number.toCaseFolded());
        if (machine == machines.cend()) {
            remove(u"Delete StrojeProf - "_s);
            continue;
        }
        // A row holding "ab-1" for the machine "AB-1" takes the machine's spelling. The variable
        // changes too, because the log lines and the series lookup below rely on it.
        if (number != machine->evidCislo) {
            m_log.append(change + number + u" ["_s + kindName + u"] StrojeProf - "_s
                         + u" Old EvidCisloStroje "_s + number + u" New EvidCisloStroje "_s
                         + machine->evidCislo);
            number = machine->evidCislo;
            changes.append({u"EvidCislostroje"_s, number});
        }
        const KindCatalogue::Kind *kind = kinds.find(kindName);
        if (!kind) {
            remove(u"Delete StrojeProf - "_s);
            continue;
        }
        if (const auto fixed = KindCatalogue::caseFix(kindName, kind->nazev)) {
            kindName = *fixed;
            changes.append({u"IDstupneU"_s, kindName});
        }
        // Built only once machine and kind are known, so these lines carry the machine's spelling
        // and the catalogue's kind name.
        const QString head = change + number + u" ["_s + kind->nazev + u"] "_s;
        // Fills in a missing type only; a type that is present but differs from the kind's is
        // kept.
        if (type.isEmpty() && (kind->typUdr == u"Nestupnovita"_s || kind->typUdr == u"Oprava"_s)) {
            m_log.append(head + u" Old TypUdr "_s + u" New TypUdr "_s + kind->typUdr);
            changes.append({u"TypUdr"_s, kind->typUdr});
        }
        // Queues a column only when the values differ, so the log and the update name the same
        // columns.
        const auto copyNumber = [&](const QString &column, const QVariant &old,
                                    const QVariant &wanted, const QString &before,
                                    const QString &between) {
            if (!valuesDiffer(old, wanted))
                return;
            m_log.append(head + before + integerText(old) + between + integerText(wanted));
            changes.append({column, wanted});
        };
        copyNumber(u"Interval"_s, row.values[3], kind->interval, tr(" Pův. Interval "),
                   tr(" Nový Interval "));
        copyNumber(u"Te"_s, row.values[4], kind->te, u" Old Tol.Před "_s, u" New Tol.Před "_s);
        copyNumber(u"To"_s, row.values[5], kind->to, u" Old Tol.Po "_s, u" New Tol.Po "_s);
        QString control = row.values[6].toString();
        // A kind without a control leaves the row's (the field is required).
        if (!kind->ridU.isEmpty() && control != kind->ridU) {
            m_log.append(head + u" Old RidU "_s + control + u" New RidU "_s + kind->ridU);
            // The diagnostic test below reads this variable, so a row whose control changes to DG
            // gets its diagnostic columns in the same pass.
            control = kind->ridU;
            changes.append({u"RidU"_s, control});
        }
        // Under any other control the row's diagnostic columns stay as stored, even where the
        // kind's values differ.
        if (control == u"DG"_s || control == u"DGK"_s) {
            const auto copyFloat = [&](const QString &column, const QVariant &old,
                                       const QVariant &wanted, const QString &before,
                                       const QString &between) {
                if (!valuesDiffer(old, wanted, true))
                    return;
                m_log.append(head + before + generalText(old) + between + kindFloatText(wanted));
                changes.append({column, wanted});
            };
            copyFloat(u"PerDg"_s, row.values[7], kind->periodaDg, u" PeriodaDg old "_s,
                      u" PeriodaDg new "_s);
            copyFloat(u"TolDg"_s, row.values[8], kind->tolerDg, u" TolerDg old "_s,
                      u" PererDg new "_s);
            copyNumber(u"DnuPerDg"_s, row.values[9], kind->dnuNaPerDg, u" DnuNaPerDg old "_s,
                       u" DnuNaPerDg new "_s);
            copyFloat(u"PrDenNapoc"_s, row.values[10], kind->prDenNapoc, u" PrDenNapoc old "_s,
                      u" PrDenNapoc new "_s);
            const QString diagnostika = row.values[11].toString();
            if (diagnostika != kind->diagnostika) {
                m_log.append(head + u" Diagnostika old "_s + diagnostika + u" Diagnostika new "_s
                             + kind->diagnostika);
                changes.append({u"Diagnostika"_s, kind->diagnostika});
            }
        }
        // Stands before setColumns, so changes gathered for a row of a stepped kind are dropped
        // together with the row.
        if (kind->typUdr == u"Stupnovita"_s) {
            remove(u"DELETE StrojeProf - "_s);
            continue;
        }
        setColumns(m_connection, u"StrojeProf"_s, row.id, changes);

        // Series lists keep unfilled places as empty strings, so an empty kind name would match
        // them and give false warnings.
        if (kindName.isEmpty())
            continue;
        const QString repeated = u"POZOR! U stroje : "_s + number
            + u" je tato nestupňovitá údržba ["_s + kindName
            + u"] již na kartě tohoto stroje zadaná jako stupňovitá"_s;
        // The row stays; this is only a warning, one line per series that holds the name. A kind
        // on the card and in two further series gives three lines.
        if (machine->card.contains(kindName))
            m_log.append(repeated);
        for (const QStringList &series : furtherSeries.value(number)) {
            if (series.contains(kindName))
                m_log.append(repeated);
        }
    }
}

} // namespace admin::service
