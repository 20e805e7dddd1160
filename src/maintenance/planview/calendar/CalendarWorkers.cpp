/*
 * Keeps the worker rows of a plan item in step with its profession rows and its totals. Adding
 * finds or makes the profession row first, then the worker row under it; adding and removing both
 * end with a recount inside the same save scope, so rows and totals are committed together. The
 * item's three-part key names the same item in Plan, PlanProfs and PlanPrac, under different
 * column names.
 */
#include "maintenance/planview/calendar/CalendarWorkers.h"

#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/db/SaveScope.h"
#include "core/schema/SqlNames.h"

using namespace Qt::StringLiterals;

namespace maintenance::planview::calendar {

namespace {

// Takes item.values() as its three parameters, in that order; further parameters have to be bound
// before or after them just as their conditions stand in the statement.
const QString itemOf = QStringLiteral("IDstroje = ? AND IDprof = ? AND ProfPC = ?");

} // namespace

CalendarWorkers::CalendarWorkers(core::db::Connection &connection)
    : m_connection(connection)
{
}

// Returns the profession code the worker row has to use, which differs from the one passed in when
// that is empty. The row is inserted when missing, with the item's planned date and fixed flag.
QString CalendarWorkers::professionRow(const PlanKey &item, const QString &profession,
                                       const QVariant &planned, bool fixed)
{
    QString code = profession;
    if (code.isEmpty()) {
        // The lowest code in sort order is the item's first row, so repeated calls settle on the
        // same one.
        const auto first = m_connection.select(u"SELECT KodProfs FROM PlanProfs WHERE "_s + itemOf
                                                   + u" ORDER BY KodProfs"_s,
                                               item.values());
        code = first->next() ? first->value(0).toString() : emptyProfession;
    }
    if (m_connection
            .scalar(u"SELECT COUNT(*) FROM PlanProfs WHERE "_s + itemOf + u" AND KodProfs = ?"_s,
                    item.values() << code)
            .toInt()
        == 0)
        m_connection.exec(u"INSERT INTO PlanProfs (IDstroje, IDprof, ProfPC, KodProfs, Datum, "
                          "JeFixObs) VALUES (?, ?, ?, ?, ?, ?)"_s,
                          item.values() << code << planned << fixed);
    return code;
}

int CalendarWorkers::add(const PlanKey &item, const std::vector<Worker> &workers)
{
    core::db::SaveScope scope(m_connection);
    const auto found = m_connection.select(
        u"SELECT DatumP, JeFixObs FROM Plan WHERE EvidCisloStroje = ? AND DruhUdrzby = ? "
        "AND PC = ?"_s,
        item.values());
    // An item no longer in the plan gets no rows; nothing has been written at this point.
    if (!found->next())
        return 0;
    const QVariant planned = found->value(0);
    const bool fixed = found->value(1).toBool();
    int added = 0;
    for (const Worker &worker : workers) {
        // Resolved anew for each worker: once the first one without a profession has created the
        // "Empty" row, the next one finds it.
        const QString code = professionRow(item, worker.profession, planned, fixed);
        const QVariantList under = item.values() << code << worker.number;
        // A worker already under this profession is skipped and not counted, which also covers one
        // listed twice in the same call. Under another profession of the item he can still be
        // added.
        if (m_connection
                .scalar(u"SELECT COUNT(*) FROM PlanPrac WHERE "_s + itemOf
                            + u" AND KodProfs = ? AND OsobniCislo = ?"_s,
                        under)
                .toInt()
            > 0)
            continue;
        m_connection.exec(u"INSERT INTO PlanPrac (IDstroje, IDprof, ProfPC, KodProfs, "
                          "OsobniCislo, Datum) VALUES (?, ?, ?, ?, ?, ?)"_s,
                          QVariantList(under) << planned);
        ++added;
        // Only a default of the table makes a new row the responsible one.
        if (m_connection
                .scalar(u"SELECT ZodOsoba FROM PlanPrac WHERE "_s + itemOf
                            + u" AND KodProfs = ? AND OsobniCislo = ?"_s,
                        under)
                .toBool())
            m_connection.exec(u"UPDATE Plan SET ZodOsoba = ? WHERE EvidCisloStroje = ? "
                              "AND DruhUdrzby = ? AND PC = ?"_s,
                              QVariantList{worker.number} << item.values());
    }
    recount(item);
    scope.commit();
    return added;
}

void CalendarWorkers::remove(const PlanKey &item, qint64 rowId)
{
    core::db::SaveScope scope(m_connection);
    // The item's key is matched besides the row id, so a row of another item is not deleted while
    // this one is recounted.
    m_connection.exec(u"DELETE FROM PlanPrac WHERE "_s + core::schema::sqlnames::rowId
                          + u" = ? AND "_s + itemOf,
                      QVariantList{rowId} << item.values());
    recount(item);
    scope.commit();
}

// Both totals are computed from the stored rows, not adjusted by a difference, so a repeated call
// gives the same result. COALESCE gives 0 hours for an item left without workers, where SUM alone
// would give null.
void CalendarWorkers::recount(const PlanKey &item)
{
    m_connection.exec(
        u"UPDATE Plan SET SumaClovHod = (SELECT COALESCE(SUM(Hodiny), 0) FROM PlanPrac W "
        "WHERE W.IDstroje = Plan.EvidCisloStroje AND W.IDprof = Plan.DruhUdrzby "
        "AND W.ProfPC = Plan.PC), PocPrac = (SELECT COUNT(*) FROM PlanPrac W "
        "WHERE W.IDstroje = Plan.EvidCisloStroje AND W.IDprof = Plan.DruhUdrzby "
        "AND W.ProfPC = Plan.PC) WHERE EvidCisloStroje = ? AND DruhUdrzby = ? AND PC = ?"_s,
        item.values());
}

std::vector<CalendarWorkers::Row> CalendarWorkers::rows(const PlanKey &item) const
{
    std::vector<Row> rows;
    // The left join keeps a worker row whose number is not in Pracovnici; its name comes out empty
    // after trimming.
    const auto found = m_connection.select(
        u"SELECT W."_s + core::schema::sqlnames::rowId
            + u", W.OsobniCislo, P.Jmeno, P.Prijmeni, W.KodProfs, W.Hodiny FROM PlanPrac W "
              "LEFT JOIN Pracovnici P ON P.OsobniCislo = W.OsobniCislo WHERE W.IDstroje = ? "
              "AND W.IDprof = ? AND W.ProfPC = ? ORDER BY W.KodProfs, W.OsobniCislo"_s,
        item.values());
    while (found->next())
        rows.push_back(
            {found->value(0).toLongLong(), found->value(1).toUInt(),
             QString(found->value(2).toString() + u' ' + found->value(3).toString()).trimmed(),
             found->value(4).toString(), found->value(5).toDouble()});
    return rows;
}

} // namespace maintenance::planview::calendar
