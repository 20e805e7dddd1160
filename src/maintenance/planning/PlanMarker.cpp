/*
 * Takes and gives back the planning mark with single UPDATE statements on Param. The count of
 * changed rows tells whether the claim succeeded, and m_claimed remembers it for this object.
 */
#include "maintenance/planning/PlanMarker.h"

#include "core/db/Connection.h"
#include "core/db/DbError.h"

#include <QSqlQuery>
#include <QVariant>

using namespace Qt::StringLiterals;

namespace maintenance::planning {

PlanMarker::PlanMarker(core::db::Connection &connection, std::function<bool()> ownerConnected)
    : m_connection(connection)
    , m_ownerConnected(std::move(ownerConnected))
{
}

QString PlanMarker::heldText()
{
    return core::db::transactionRunningText();
}

bool PlanMarker::setMark(const QString &who, const QDateTime &now)
{
    const core::db::Dialect &d = m_connection.dialect();
    const QString mark = d.identifier(u"JeTransPlan"_s);
    // NULL and false both count as free. If the mark is already set, the condition matches no row
    // and the count is 0.
    QSqlQuery query = m_connection.exec(
        u"UPDATE Param SET %1 = ?, %2 = ?, %3 = ? WHERE %1 IS NULL OR %1 = ?"_s.arg(
            mark, d.identifier(u"KdoTransPlan"_s), d.identifier(u"DatTransPlan"_s)),
        {true, who.left(30), now, false});
    return query.numRowsAffected() > 0;
}

void PlanMarker::clearMark()
{
    m_connection.exec(
        u"UPDATE Param SET %1 = ?"_s.arg(m_connection.dialect().identifier(u"JeTransPlan"_s)),
        {false});
}

bool PlanMarker::heldElsewhere()
{
    // This object's own mark does not count as held elsewhere.
    if (m_claimed)
        return false;
    const QVariant mark = m_connection.scalar(
        u"SELECT %1 FROM Param"_s.arg(m_connection.dialect().identifier(u"JeTransPlan"_s)));
    if (!mark.toBool())
        return false;
    if (m_ownerConnected && m_ownerConnected())
        return true;
    clearMark();
    return false;
}

bool PlanMarker::claim(const QString &who, const QDateTime &now)
{
    if (m_claimed)
        return true;
    // The second attempt follows the clearing of a dead owner's mark. It can still fail if another
    // session claims in between.
    if (!setMark(who, now)) {
        if (heldElsewhere() || !setMark(who, now))
            return false;
    }
    m_claimed = true;
    return true;
}

void PlanMarker::release()
{
    if (!m_claimed)
        return;
    clearMark();
    m_claimed = false;
}

} // namespace maintenance::planning
