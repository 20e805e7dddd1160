/*
 * Reparents machines in Stroje after checking the whole selection against the target. move asks
 * isAtOrAbove for each id and starts its SaveScope only when no id is refused, so a refusal leaves
 * no partial move.
 */
#include "machines/HierarchyMove.h"

#include "core/app/Prompt.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"

#include <QSet>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace machines {

HierarchyMove::HierarchyMove(core::db::Connection &connection, core::Prompt &prompt)
    : m_connection(connection)
    , m_prompt(prompt)
{
}

// Climbs from machine through ParentID, one query a level, until it meets ancestor or a root.
bool HierarchyMove::isAtOrAbove(qint64 ancestor, qint64 machine) const
{
    QSet<qint64> seen;
    // A negative id ends the climb; seen ends it when stored parents form a loop.
    for (qint64 current = machine; current >= 0 && !seen.contains(current);) {
        if (current == ancestor)
            return true;
        seen.insert(current);
        QSqlQuery parent =
            m_connection.exec(u"SELECT ParentID FROM Stroje WHERE ID = ?"_s, {current});
        if (!parent.next() || parent.value(0).isNull())
            break;
        current = parent.value(0).toLongLong();
    }
    return false;
}

bool HierarchyMove::move(const QList<qint64> &ids, qint64 target)
{
    for (qint64 id : ids) {
        if (isAtOrAbove(id, target)) {
            m_prompt.warning(tr("Stroj nelze přesunout pod sebe ani pod stroj své větve."));
            return false;
        }
    }
    core::db::SaveScope scope(m_connection);
    for (qint64 id : ids)
        m_connection.exec(u"UPDATE Stroje SET ParentID = ? WHERE ID = ?"_s, {target, id});
    scope.commit();
    return true;
}

} // namespace machines
