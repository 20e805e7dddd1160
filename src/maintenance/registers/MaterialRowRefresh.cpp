/*
 * Brings five stored values of the UdrzbyMat rows in line with their maintenance record and
 * module, in two passes. The first reads the rows joined to their sources, sets current and wanted
 * values side by side and collects the differing rows in memory as Change entries; the second
 * writes those inside one SaveScope. A stop ends only the reading, so whatever was collected by
 * then is still written and committed.
 */
#include "maintenance/registers/MaterialRowRefresh.h"

#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/schema/SqlNames.h"
#include "core/schema/tables/IndexKeys.h"

#include <QSqlQuery>

#include <cmath>

using namespace Qt::StringLiterals;

namespace maintenance::registers {

namespace {

// Compares as text, so NULL and an empty string count as equal and a number 3 equals the text "3";
// such pairs cause no write.
bool same(const QVariant &a, const QVariant &b)
{
    return a.toString() == b.toString();
}

struct Change
{
    qint64 row = 0;
    // The order must match both the SET list of the UPDATE and the indexes used on now and wanted
    // in run.
    QVariantList values; // TypOpr1, Typ3S, Riziko, NaklStredisko, NazevModul
};

} // namespace

MaterialRowRefresh::MaterialRowRefresh(core::db::Connection &connection)
    : m_connection(connection)
{
}

performed::RunOutcome MaterialRowRefresh::run(const performed::RunPace &pace)
{
    using core::schema::keyCollation;
    const QString id = core::schema::sqlnames::rowId;
    // MIN settles on the lowest row id when several records share machine, maintenance kind and
    // ProfPC, so the join never doubles a material row.
    const QString record = u"(SELECT MIN(x."_s + id + u") FROM Udrzby x WHERE x.EvidCisloStroje"_s
        + keyCollation(u"Udrzby"_s, u"byMDplan"_s, 0) + u" = m.IDstroje AND x.DruhUdrzby"_s
        + keyCollation(u"Udrzby"_s, u"byMDplan"_s, 1) + u" = m.IDprof AND x.ProfPC = m.ProfPC)"_s;
    const QString module = u"(SELECT d.NazevModul FROM Moduly d WHERE d.KodModul"_s
        + keyCollation(u"Moduly"_s, u"byDefault"_s, 0)
        + u" = m.KodModul ORDER BY d.SkMod LIMIT 1)"_s;
    // The name subquery gives NULL both for a missing module and for one without a name; this
    // count tells them apart, and only a missing module leaves the stored name alone.
    const QString moduleKnown = u"(SELECT COUNT(*) FROM Moduly d WHERE d.KodModul"_s
        + keyCollation(u"Moduly"_s, u"byDefault"_s, 0) + u" = m.KodModul)"_s;
    const int total = m_connection.scalar(u"SELECT COUNT(*) FROM UdrzbyMat"_s).toInt();
    QSqlQuery rows = m_connection.exec(
        u"SELECT m."_s + id
        + u", m.TypOpr1, m.Typ3S, m.Riziko, m.NaklStredisko, m.CisVyd, m.KodModul, "
          u"m.NazevModul, u."_s
        + id + u", u.TypOpr1, u.Typ3S, u.RizikoS, u.NaklStredisko, "_s + module + u", "_s
        + moduleKnown + u" FROM UdrzbyMat m LEFT JOIN Udrzby u ON u."_s + id + u" = "_s + record
        + u" ORDER BY m.KodMat"_s + keyCollation(u"UdrzbyMat"_s, u"byKodMat&Datum"_s, 0)
        + u", m.Datum, m."_s + id);
    std::vector<Change> changes;
    performed::RunOutcome outcome;
    int done = 0;
    while (rows.next()) {
        if (pace.stopped && pace.stopped()) {
            outcome.stopped = true;
            break;
        }
        ++done;
        // The total guards the division; row 2 of 3 reports 67.
        if (pace.progress && total > 0)
            pace.progress(int(std::nearbyint(100.0 * done / total)));
        QVariantList now{rows.value(1), rows.value(2), rows.value(3), rows.value(4), rows.value(7)};
        QVariantList wanted = now;
        // Column 8 is the record's row id, NULL when the LEFT JOIN found no record.
        if (!rows.value(8).isNull()) {
            if (!same(now[0], rows.value(9)) || !same(now[1], rows.value(10))
                || !same(now[2], rows.value(11))) {
                wanted[0] = rows.value(9);
                wanted[1] = rows.value(10);
                wanted[2] = rows.value(11);
            }
            // No issue document: none or 0, which no document carries.
            if (rows.value(5).toLongLong() == 0 && !rows.value(12).toString().isEmpty())
                wanted[3] = rows.value(12);
        }
        if (!rows.value(6).toString().isEmpty() && rows.value(14).toInt() > 0)
            wanted[4] = rows.value(13);
        bool changed = false;
        for (int i = 0; i < now.size(); ++i)
            changed = changed || !same(now[i], wanted[i]);
        if (changed)
            changes.push_back({rows.value(0).toLongLong(), wanted});
    }
    // Ends the SELECT before its own table is updated over the same connection.
    rows.finish();
    core::db::SaveScope scope(m_connection);
    for (const Change &change : changes)
        m_connection.exec(u"UPDATE UdrzbyMat SET TypOpr1 = ?, Typ3S = ?, Riziko = ?, "
                          u"NaklStredisko = ?, NazevModul = ? WHERE "_s
                              + id + u" = ?"_s,
                          change.values + QVariantList{change.row});
    scope.commit();
    // Counts the rows written, not those read: 100 rows with 4 differing give 4.
    outcome.done = int(changes.size());
    return outcome;
}

} // namespace maintenance::registers
