/*
 * Fills the combination tables in bulk. One command creates its rows with a single INSERT from a
 * join; the other two read one date per key into memory, close the cursor and pass the list to a
 * shared helper that updates the rows in one transaction. The counts returned are those of joined
 * or read rows, not the number the database reports as changed.
 */
#include "machines/deployment/AssignmentFill.h"

#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/db/ResultRows.h"
#include "core/db/SaveScope.h"

#include <QDateTime>
#include <QSqlQuery>

#include <vector>

using namespace Qt::StringLiterals;

namespace machines::deployment {

namespace {

// The key's rows, each with the date to set.
struct Dated
{
    // In the order of the placeholders in the update's WHERE clause.
    QVariantList key;
    QVariant date;
};

// The update's first placeholder must be the date, followed by the key. A row that already holds
// the same date is written and counted as well; an empty list returns 0.
int writeDates(core::db::Connection &db, const QString &update, const std::vector<Dated> &rows)
{
    core::db::SaveScope write(db);
    for (const Dated &row : rows)
        db.exec(update, QVariantList{row.date} + row.key);
    write.commit();
    return int(rows.size());
}

} // namespace

AssignmentFill::AssignmentFill(core::db::Connection &connection)
    : m_connection(connection)
{
}

int AssignmentFill::triplesFromPairs()
{
    core::db::SaveScope write(m_connection);
    // Shared by the check, the count and the insert, so all three see the same pairs. A product's
    // tool approved on two machines gives two rows; a tool without a machine gives none.
    const QString pairs = u"FROM VyrNastroj p JOIN NastrStroj m ON m.EvcNastroj = p.EvcNastroj"_s;
    // Checked first: the store lets keys with an empty part repeat.
    if (m_connection
            .scalar(u"SELECT COUNT(*) "_s + pairs
                    + u" WHERE EXISTS (SELECT 1 FROM VyrNastrojStr t WHERE "
                      "COALESCE(t.KodVyr, '') = COALESCE(p.KodVyr, '') AND "
                      "COALESCE(t.EvcNastroj, '') = COALESCE(m.EvcNastroj, '') AND "
                      "COALESCE(t.EvcStroj, '') = COALESCE(m.EvcStroj, ''))"_s)
            .toInt()
        > 0)
        throw core::db::DbError(core::db::DbError::Kind::DuplicateKey,
                                u"VyrNastrojStr: byDefault"_s);
    const int added = m_connection.scalar(u"SELECT COUNT(*) "_s + pairs).toInt();
    // The notes are coalesced because joining text with a null would make the whole note null. The
    // separator stands between them even when both are empty.
    m_connection.exec(u"INSERT INTO VyrNastrojStr (KodVyr, EvcNastroj, EvcStroj, Prior, "
                      "PrumTrvaniNasaz, Pozn) SELECT p.KodVyr, m.EvcNastroj, m.EvcStroj, m.Prior, "
                      "m.PrumTrvaniNasaz, COALESCE(p.Pozn, '') || ? || COALESCE(m.Pozn, '') "_s
                          + pairs,
                      {u"\n\r"_s});
    write.commit();
    return added;
}

int AssignmentFill::latestDeployments()
{
    std::vector<Dated> rows;
    {
        // The inner join leaves out triples without a dated deployment, so they never reach the
        // update. A null key part equals nothing in SQL, so such triples are left out too.
        const auto read = m_connection.select(
            u"SELECT t.KodVyr, t.EvcNastroj, t.EvcStroj, MAX(n.Datum) FROM VyrNastrojStr t "
            "JOIN NasazPlan n ON n.KodVyr = t.KodVyr AND n.EvcNastroj = t.EvcNastroj AND "
            "n.EvcStroj = t.EvcStroj WHERE n.Datum IS NOT NULL "
            "GROUP BY t.KodVyr, t.EvcNastroj, t.EvcStroj"_s);
        // Only the day is kept; the time is set to midnight.
        while (read->next())
            rows.push_back({{read->value(0), read->value(1), read->value(2)},
                            QDateTime(read->value(3).toDate(), QTime(0, 0))});
    }
    return writeDates(m_connection,
                      u"UPDATE VyrNastrojStr SET DatPosl = ? WHERE KodVyr = ? AND "
                      "EvcNastroj = ? AND EvcStroj = ?"_s,
                      rows);
}

int AssignmentFill::latestProductionMoves()
{
    // The highest PorPoh decides, not the latest date: if movement 4 carries an earlier day than
    // movement 3, the day of movement 4 is taken. The state is bound twice, so that a later
    // movement in another state does not hide the production one.
    std::vector<Dated> rows;
    {
        // Of each pair's production movements, the last written.
        const auto read = m_connection.select(
            u"SELECT m.EvcNastroj, m.EvcStroj, p.DatPoh FROM NastrStroj m JOIN PohNastr p ON "
            "p.EvidCislo = m.EvcNastroj AND p.PripojenK = m.EvcStroj AND p.Stav = ? "
            "WHERE p.PorPoh = (SELECT MAX(q.PorPoh) FROM PohNastr q WHERE "
            "q.EvidCislo = m.EvcNastroj AND q.PripojenK = m.EvcStroj AND q.Stav = ?)"_s,
            {u"Vyroba"_s, u"Vyroba"_s});
        while (read->next())
            rows.push_back({{read->value(0), read->value(1)},
                            QDateTime(read->value(2).toDate(), QTime(0, 0))});
    }
    return writeDates(m_connection,
                      u"UPDATE NastrStroj SET DatPosl = ? WHERE EvcNastroj = ? AND EvcStroj = ?"_s,
                      rows);
}

} // namespace machines::deployment
