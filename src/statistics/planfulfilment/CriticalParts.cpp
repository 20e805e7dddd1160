/*
 * Lists the critical spare parts used or planned in a period with a single statement. Two
 * branches, performed lines and planned lines, pass the same test against the machine's part list
 * and are joined by UNION ALL, so equal lines all stay in the list. Names are added outside the
 * union, and the sorted rows are then copied by column position into CriticalPartRow.
 */
#include "statistics/planfulfilment/CriticalParts.h"

#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "statistics/planfulfilment/SourceFilter.h"

using namespace Qt::StringLiterals;

namespace statistics::planfulfilment {

namespace {

// A line's part is critical where the machine's part list says so for that
// material and module.
QString criticalCondition(const QString &line)
{
    // The argument is the table alias of the outer line and goes into the SQL as it is. COALESCE
    // lets a line without a module match a part entry whose module is NULL or empty, as NULL =
    // NULL would not be true. EXISTS keeps a line single even if several entries match. The one
    // placeholder comes last in the text.
    return u"EXISTS (SELECT 1 FROM Soucasti c WHERE c.EvidCisloStroje = "_s + line
        + u".IDstroje AND c.EvidCislo = "_s + line + u".KodMat AND COALESCE(c.KodModul, '') = "_s
        + u"COALESCE("_s + line + u".KodModul, '') AND c.JeKriticky = ?)"_s;
}

} // namespace

CriticalParts::CriticalParts(core::db::Connection &connection)
    : m_connection(connection)
{
}

std::vector<CriticalPartRow> CriticalParts::rows(QDate from, QDate to) const
{
    std::vector<CriticalPartRow> rows;
    if (!from.isValid() || !to.isValid())
        return rows;
    const QVariant start = from.startOfDay();
    // The end is exclusive, at midnight after the last day: for a period up to 31 March the limit
    // is 1 April 00:00, so lines with a time on 31 March count.
    const QVariant end = to.addDays(1).startOfDay();
    // The description of a performed line is its maintenance record's, of a
    // planned line its maintenance kind's.
    const QString sql =
        u"SELECT a.done, s.BodOdstavky, b.Nazev, a.IDstroje, s.Nazev, s.Utvar, a.KodModul, "_s
        u"a.KodMat, m.NazevMat, a.Mnozstvi, a.Datum, a.IDprof, k.TypUdr, a.Popis40 FROM ("_s
        u"SELECT 1 AS done, um.IDstroje, um.KodModul, um.KodMat, um.Mnozstvi, um.Datum, "_s
        u"um.IDprof, u.Popis40 FROM UdrzbyMat um LEFT JOIN Udrzby u ON "_s
        u"u.EvidCisloStroje = um.IDstroje AND u.DruhUdrzby = um.IDprof AND "_s
        u"u.ProfPC = um.ProfPC WHERE um.Datum >= ? AND um.Datum < ? AND "_s
        + criticalCondition(u"um"_s)
        + u" UNION ALL SELECT 0, pm.IDstroje, pm.KodModul, pm.KodMat, pm.Mnozstvi, pm.Datum, "_s
          u"pm.IDprof, pk.Popis40 FROM PlanMat pm LEFT JOIN StupneUdrzby pk ON "_s
          u"pk.Nazev = pm.IDprof WHERE pm.Datum >= ? AND pm.Datum < ? AND "_s
        + criticalCondition(u"pm"_s)
        + u") a LEFT JOIN Stroje s ON s.EvidCislo = a.IDstroje "_s
          u"LEFT JOIN BodyOdstavky b ON b.Kod = s.BodOdstavky "_s
          u"LEFT JOIN MatCis m ON m.KodMat = a.KodMat "_s
          u"LEFT JOIN StupneUdrzby k ON k.Nazev = a.IDprof "_s
          u"ORDER BY LOWER(COALESCE(s.BodOdstavky, '')), LOWER(a.IDstroje), "_s
          u"LOWER(COALESCE(s.Utvar, '')), LOWER(COALESCE(a.KodModul, '')), LOWER(a.KodMat), "_s
          u"a.Datum"_s;
    // The values follow the placeholders through the text: start, end and the critical flag for
    // the performed branch, then the same three for the planned one.
    auto result = m_connection.select(sql, {start, end, true, start, end, true});
    while (result->next()) {
        CriticalPartRow row;
        // The indexes follow the outer SELECT list, so a column added there shifts those after it.
        // The LEFT JOINs keep lines without a matching machine, material or kind; their names come
        // out empty.
        row.JeUdrzba = result->value(0).toInt() == 1;
        row.BodOdstavky = result->value(1).toString();
        row.NazevBO = result->value(2).toString();
        row.EvidCisloStroje = result->value(3).toString();
        row.NazevStroje = result->value(4).toString();
        row.Utvar = result->value(5).toString();
        row.KodModul = result->value(6).toString();
        row.KodMat = result->value(7).toString();
        row.NazevMat = result->value(8).toString();
        row.Mnozstvi = result->value(9).toDouble();
        row.Datum = dateTimeOf(result->value(10));
        row.DruhUdrzby = result->value(11).toString();
        row.TypUdr = result->value(12).toString();
        row.Popis40 = result->value(13).toString();
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace statistics::planfulfilment
