/*
 * Compares the available hours of a month with the hours worked, per worker or per team, and lists
 * one worker's work rows and repair types. A typed year and month become a half-open range of
 * dates, which each query takes as its two bounds. The worker and team tables differ only in their
 * SQL: one shared routine runs four statements and joins their results by key in memory. The
 * available-time statement decides which rows exist, so it has to run before worked hours and
 * names are filled in.
 */
#include "statistics/charts/AvailableTimeUse.h"

#include "statistics/downtime/PeriodKey.h"
#include "statistics/planfulfilment/SourceFilter.h"

#include "core/db/Connection.h"
#include "core/db/ResultRows.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace statistics::charts {

std::optional<double> UseRow::percent() const
{
    // Zero available time would mean dividing by zero, so such a row has no percentage. With 120
    // hours available, 30 worked give 25 and 150 worked give 125: the result is not capped at 100.
    if (available <= 0)
        return std::nullopt;
    return worked / available * 100;
}

QString UseRow::label() const
{
    return u'[' + key + u"] \n"_s + name;
}

AvailableTimeUse::AvailableTimeUse(const core::db::Connection &connection)
    : m_connection(connection)
{
}

std::optional<UseMonth> AvailableTimeUse::monthOf(const QString &year, const QString &month)
{
    bool yearOk = false;
    bool monthOk = false;
    const int y = year.trimmed().toInt(&yearOk);
    const int m = month.trimmed().toInt(&monthOk);
    // Text that is not a whole number, empty text included, fails the conversion flags. The upper
    // year bound keeps the end of the range in four-digit years: December 9998 ends at 1 January
    // 9999.
    if (!yearOk || !monthOk || m < 1 || m > 12 || y < 1900 || y > 9998)
        return std::nullopt;
    const QDate first(y, m, 1);
    return UseMonth{first, first.addMonths(1)};
}

QString AvailableTimeUse::periodRefusal(const QString &year, const QString &month)
{
    if (year.trimmed().isEmpty() || month.trimmed().isEmpty())
        return tr("Zadejte období");
    // A numeric year outside 1900 to 9998 gets this text too, because monthOf returns nothing for
    // it.
    if (!monthOf(year, month))
        return tr("Zadejte rok a měsíc (1 až 12) číslem!");
    return {};
}

// Ascending and inclusive at both ends: a day in 2024 gives 2014 to 2025, twelve entries.
QStringList AvailableTimeUse::years(QDate today)
{
    QStringList list;
    for (int y = today.year() - 10; y <= today.year() + 1; ++y)
        list << QString::number(y);
    return list;
}

UseTable AvailableTimeUse::use(const QString &availableSql, const QString &negativeSql,
                               const QString &workedSql, const QString &namesSql,
                               const UseMonth &month) const
{
    UseTable table;
    const QVariantList days{month.from, month.to};
    // The work rows carry a time of day: the last day counts whole.
    const QVariantList moments{month.from.startOfDay(), month.to.startOfDay()};
    // Maps a key to its index in table.rows. An index stays valid while the vector grows, where a
    // pointer to a row could dangle.
    QHash<QString, std::size_t> rowOf;
    auto available = m_connection.select(availableSql, days);
    while (available->next()) {
        const QString key = available->value(0).toString();
        // The size before the push is the index the new row is about to get, so this line must
        // stay ahead of push_back.
        rowOf.insert(key, table.rows.size());
        table.rows.push_back({key, {}, available->value(1).toDouble(), 0});
    }
    // These windows are listed whether or not their key has a row in the table, so a key with
    // nothing but negative windows appears here alone.
    auto negative = m_connection.select(negativeSql, days);
    while (negative->next())
        table.negative.push_back({negative->value(0).toString(),
                                  downtime::PeriodKey::dayOf(negative->value(1)),
                                  negative->value(2).toDouble()});
    // Work of a key without available time is dropped, and a row without recorded work keeps its 0
    // hours.
    auto worked = m_connection.select(workedSql, moments);
    while (worked->next())
        if (const auto found = rowOf.constFind(worked->value(0).toString()); found != rowOf.cend())
            table.rows[*found].worked = worked->value(1).toDouble();
    // Reads the names of all keys, not just those of the month; a row whose key is not found keeps
    // an empty name.
    auto names = m_connection.select(namesSql);
    while (names->next())
        if (const auto found = rowOf.constFind(names->value(0).toString()); found != rowOf.cend())
            table.rows[*found].name = names->value(1).toString();
    return table;
}

// A NULL DispCas passes the filter and counts as 0, so a worker with only such days still gets a
// row, with no percentage. The key must be the first column of each statement, because use() reads
// columns by position.
UseTable AvailableTimeUse::workers(const UseMonth &month) const
{
    // A window ending before it starts has negative time: it would lower the
    // sum, so it is listed instead.
    return use(u"SELECT OsobniCislo, SUM(COALESCE(DispCas, 0)) FROM PracDispCas "
               u"WHERE Datum >= ? AND Datum < ? AND (DispCas IS NULL OR DispCas >= 0) "
               u"GROUP BY OsobniCislo ORDER BY OsobniCislo"_s,
               u"SELECT OsobniCislo, Datum, DispCas FROM PracDispCas "
               u"WHERE Datum >= ? AND Datum < ? AND DispCas < 0 ORDER BY OsobniCislo, Datum"_s,
               u"SELECT OsobniCislo, SUM(COALESCE(Hodiny, 0)) FROM UdrzbyPrac "
               u"WHERE Datum >= ? AND Datum < ? GROUP BY OsobniCislo"_s,
               u"SELECT OsobniCislo, Prijmeni || ' ' || Jmeno FROM Pracovnici"_s, month);
}

UseTable AvailableTimeUse::teams(const UseMonth &month) const
{
    // The AktTeam condition leaves out work without a team, both empty and NULL, since a
    // comparison with NULL is not true.
    return use(u"SELECT Team, SUM(COALESCE(DispCas, 0)) FROM TeamDispCas "
               u"WHERE Datum >= ? AND Datum < ? AND (DispCas IS NULL OR DispCas >= 0) "
               u"GROUP BY Team ORDER BY Team"_s,
               u"SELECT Team, Datum, DispCas FROM TeamDispCas "
               u"WHERE Datum >= ? AND Datum < ? AND DispCas < 0 ORDER BY Team, Datum"_s,
               u"SELECT AktTeam, SUM(COALESCE(Hodiny, 0)) FROM UdrzbyPrac "
               u"WHERE Datum >= ? AND Datum < ? AND AktTeam <> '' GROUP BY AktTeam"_s,
               u"SELECT Team, Popis FROM CisTeam"_s, month);
}

std::vector<WorkRow> AvailableTimeUse::workRows(qint64 worker, const UseMonth &month) const
{
    std::vector<WorkRow> rows;
    // The left join keeps work whose repair type is not in TypOpr1, with an empty name. The
    // selected columns are read by position below, so both orders must change together.
    auto result = m_connection.select(
        u"SELECT p.TypOpr1, t.Nazev, p.Hodiny, p.Datum, p.IDstroje, p.IDprof, p.ProfPC "
        u"FROM UdrzbyPrac p LEFT JOIN TypOpr1 t ON t.Typ1 = p.TypOpr1 "
        u"WHERE p.OsobniCislo = ? AND p.Datum >= ? AND p.Datum < ? "
        u"ORDER BY p.TypOpr1, p.Hodiny, p.Datum"_s,
        {worker, month.from.startOfDay(), month.to.startOfDay()});
    while (result->next())
        rows.push_back({result->value(0).toString(), result->value(1).toString(),
                        result->value(2).toDouble(), planfulfilment::dateTimeOf(result->value(3)),
                        result->value(4).toString(), result->value(5).toString(),
                        result->value(6).toLongLong()});
    return rows;
}

std::vector<RepairTypeHours> AvailableTimeUse::repairTypes(qint64 worker,
                                                           const UseMonth &month) const
{
    std::vector<RepairTypeHours> types;
    // Grouping is by type alone, so MIN picks a single colour for the group. The sum relies on
    // Typ1 being unique in TypOpr1: a second match would count the same hours twice.
    auto result = m_connection.select(
        u"SELECT p.TypOpr1, SUM(COALESCE(p.Hodiny, 0)), MIN(t.Color) FROM UdrzbyPrac p "
        u"LEFT JOIN TypOpr1 t ON t.Typ1 = p.TypOpr1 "
        u"WHERE p.OsobniCislo = ? AND p.Datum >= ? AND p.Datum < ? "
        u"GROUP BY p.TypOpr1 ORDER BY p.TypOpr1"_s,
        {worker, month.from.startOfDay(), month.to.startOfDay()});
    // A NULL colour stays unset, which keeps it apart from a stored 0.
    while (result->next())
        types.push_back({result->value(0).toString(), result->value(1).toDouble(),
                         result->value(2).isNull()
                             ? std::nullopt
                             : std::optional<qint32>(qint32(result->value(2).toLongLong()))});
    return types;
}

} // namespace statistics::charts
