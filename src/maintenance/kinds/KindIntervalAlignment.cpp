/*
 * Brings the copies of a kind's interval, tolerances and diagnostic period held on machines into
 * line with the kind itself, and reports what changed. of() takes the values from the cursor;
 * run() then picks the tables by the kind's control and does all the work in one save scope. Each
 * step reads the differing copies into report lines first and updates them afterwards, because the
 * update wipes out the old values the lines show.
 */
#include "maintenance/kinds/KindIntervalAlignment.h"

#include "core/data/Dataset.h"
#include "core/data/Field.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"

#include <QLocale>
#include <QSqlQuery>

#include <cmath>
#include <map>

using namespace Qt::StringLiterals;

namespace maintenance::kinds {

namespace {

// The kind's period as its edit format shows it: three decimals, no digit
// before the separator below 1.
QString periodText(double value)
{
    QString text = QLocale().toString(value, 'f', 3);
    // 0.5 loses its leading zero and shows as ",500" or ".500", depending on the locale; index 1
    // covers a minus sign in front. A value such as 0.9996 rounds to 1.000, whose first zero lies
    // at index 2, so nothing is removed.
    if (std::abs(value) < 1.0) {
        const qsizetype zero = text.indexOf(u'0');
        if (zero >= 0 && zero <= 1)
            text.remove(zero, 1);
    }
    return text;
}

// A NULL copy counts as different, which matches the IS NULL branch of the UPDATE statements, so a
// filled-in copy is reported too.
bool differs(const QVariant &copy, double value)
{
    if (copy.isNull())
        return true;
    const double stored = copy.toDouble();
    return std::isnan(stored) || stored != value;
}

} // namespace

KindIntervalAlignment::KindIntervalAlignment(core::db::Connection &connection)
    : m_connection(connection)
{
}

// Without a current row the name stays empty, and run() takes that as nothing to do.
KindIntervalAlignment::Kind KindIntervalAlignment::of(const core::data::Dataset &kinds)
{
    Kind kind;
    if (!kinds.isActive() || kinds.isEmpty())
        return kind;
    kind.name = kinds[u"Nazev"_s].asString();
    kind.control = kinds[u"RidU"_s].asString();
    kind.interval = kinds[u"Interval"_s].asInt();
    kind.before = kinds[u"Te"_s].asInt();
    kind.after = kinds[u"To"_s].asInt();
    kind.period = kinds[u"PeriodaDg"_s].asFloat();
    return kind;
}

// KAL kinds are aligned in the series slots of Stroje and StrojeRadyStup, DG kinds in the
// diagnostic slots; StrojeProf is handled whatever the control. The order of the calls is the
// order of the report. The lines are returned after the commit, so they describe saved changes.
QStringList KindIntervalAlignment::run(const Kind &kind)
{
    QStringList lines;
    if (kind.name.isEmpty())
        return lines;
    core::db::SaveScope scope(m_connection);
    if (kind.control == u"KAL"_s)
        seriesSlots(kind, u"Stroje"_s, u"EvidCislo"_s, lines);
    else if (kind.control == u"DG"_s)
        diagnosticSlots(kind, lines);
    nonStepped(kind, lines);
    if (kind.control == u"KAL"_s)
        seriesSlots(kind, u"StrojeRadyStup"_s, u"EvidCislo"_s, lines);
    scope.commit();
    return lines;
}

// A machine row has five numbered slots, each with a kind's name and its own copy of interval and
// tolerances. Slot 2, for example, uses NazevUdrzba2, Interval2, T2e and T2o. The same kind may
// stand in several slots, so each slot is searched on its own.
void KindIntervalAlignment::seriesSlots(const Kind &kind, const QString &table,
                                        const QString &machineField, QStringList &lines)
{
    // The lines in machine order, each machine's slots in order.
    std::multimap<QString, QString> ordered;
    for (int n = 1; n <= 5; ++n) {
        const QString name = u"NazevUdrzba%1"_s.arg(n);
        const QString interval = u"Interval%1"_s.arg(n);
        const QString before = u"T%1e"_s.arg(n);
        const QString after = u"T%1o"_s.arg(n);
        QSqlQuery copies =
            m_connection.exec(u"SELECT %1, %2, %3, %4 FROM %5 WHERE %6 = ?"_s.arg(
                                  machineField, interval, before, after, table, name),
                              {kind.name});
        while (copies.next()) {
            const QString machine = copies.value(0).toString();
            const QString head = tr("U stroje : ", "IDS_11") + machine;
            // Each of the three values gets a line of its own. A copy of 28 against a kind's
            // interval of 30 is reported as "z:28 na:30"; a NULL copy shows nothing after "z:".
            if (differs(copies.value(1), kind.interval))
                ordered.emplace(machine,
                                head + tr(" změněn interval údržby stroje z:", "IDS_12")
                                    + copies.value(1).toString() + tr(" na:", "IDS_13")
                                    + QString::number(kind.interval));
            if (differs(copies.value(2), kind.before))
                ordered.emplace(machine,
                                head + u" Tol.polePřed "_s + copies.value(2).toString() + u" -> "_s
                                    + QString::number(kind.before));
            if (differs(copies.value(3), kind.after))
                ordered.emplace(machine,
                                head + u" Tol.polePo "_s + copies.value(3).toString() + u" -> "_s
                                    + QString::number(kind.after));
        }
        // In SQL NULL <> value is not true, so the IS NULL test is needed to fill empty copies.
        // Rows that already hold the value are not written. The value is bound twice, around the
        // kind's name.
        const auto align = [&](const QString &field, int value) {
            m_connection.exec(
                u"UPDATE %1 SET %2 = ? WHERE %3 = ? AND (%2 IS NULL OR %2 <> ?)"_s.arg(table, field,
                                                                                       name),
                {value, kind.name, value});
        };
        align(interval, kind.interval);
        align(before, kind.before);
        align(after, kind.after);
    }
    for (const auto &[machine, line] : ordered)
        lines << line;
}

// Works like seriesSlots(), but on the three diagnostic slots of Stroje and with a fractional
// period instead of whole numbers. Slot 1 pairs UdrDg1 with PerDg1.
void KindIntervalAlignment::diagnosticSlots(const Kind &kind, QStringList &lines)
{
    std::multimap<QString, QString> ordered;
    for (int m = 1; m <= 3; ++m) {
        const QString name = u"UdrDg%1"_s.arg(m);
        const QString period = u"PerDg%1"_s.arg(m);
        QSqlQuery copies = m_connection.exec(
            u"SELECT EvidCislo, %1 FROM Stroje WHERE %2 = ?"_s.arg(period, name), {kind.name});
        while (copies.next())
            if (differs(copies.value(1), kind.period))
                ordered.emplace(copies.value(0).toString(),
                                tr("U stroje : ", "IDS_11") + copies.value(0).toString()
                                    + tr(" změněna perioda DG údržby stroje z:", "IDS_30")
                                    + QLocale().toString(copies.value(1).toDouble(), 'g', 15)
                                    + tr(" na:", "IDS_13") + periodText(kind.period));
        m_connection.exec(
            u"UPDATE Stroje SET %1 = ? WHERE %2 = ? AND (%1 IS NULL OR %1 <> ?)"_s.arg(period,
                                                                                       name),
            {kind.period, kind.name, kind.period});
    }
    for (const auto &[machine, line] : ordered)
        lines << line;
}

void KindIntervalAlignment::nonStepped(const Kind &kind, QStringList &lines)
{
    // To is an SQL keyword, so the dialect writes the name; the same text serves the SELECT and
    // the UPDATE below.
    const QString to = m_connection.dialect().identifier(u"To"_s);
    // A StrojeProf row holds one kind, with no numbered slots, so the query's own ORDER BY puts
    // the lines in machine order.
    QSqlQuery copies =
        m_connection.exec(u"SELECT EvidCislostroje, Interval, Te, "_s + to
                              + u" FROM StrojeProf WHERE IDstupneU = ? ORDER BY EvidCislostroje"_s,
                          {kind.name});
    while (copies.next()) {
        const QString head = tr("U stroje : ", "IDS_11") + copies.value(0).toString();
        if (differs(copies.value(1), kind.interval))
            lines << head + tr(" změněn interval údržby stroje z:", "IDS_12")
                    + copies.value(1).toString() + tr(" na:", "IDS_13")
                    + QString::number(kind.interval);
        if (differs(copies.value(2), kind.before))
            lines << head + u" Tol.polePřed "_s + copies.value(2).toString() + u" -> "_s
                    + QString::number(kind.before);
        if (differs(copies.value(3), kind.after))
            lines << head + u" Tol.polePo "_s + copies.value(3).toString() + u" -> "_s
                    + QString::number(kind.after);
    }
    // Runs after the loop above has read all old values. One statement per column means that a row
    // differing in a single value has just that column written.
    for (const auto &[field, value] : {std::pair{u"Interval"_s, kind.interval},
                                       std::pair{u"Te"_s, kind.before}, std::pair{to, kind.after}})
        m_connection.exec(
            u"UPDATE StrojeProf SET %1 = ? WHERE IDstupneU = ? AND (%1 IS NULL OR %1 <> ?)"_s.arg(
                field),
            {value, kind.name, value});
}

} // namespace maintenance::kinds
