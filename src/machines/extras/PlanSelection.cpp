/*
 * Ticks machines through the list's own cursor and carries the ticks over to the plan rows with
 * SQL. tickAll() changes only rows the cursor can reach, while markPlan() reads the stored ticks
 * of the whole Stroje table.
 */
#include "machines/extras/PlanSelection.h"

#include "core/data/AfterRollback.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"

using namespace Qt::StringLiterals;

namespace machines::extras {

PlanSelection::PlanSelection(core::db::Connection &connection)
    : m_connection(connection)
{
}

void PlanSelection::tickAll(core::data::TableDataset &machines, bool ticked)
{
    if (machines.isEditing())
        machines.post();
    // If the transaction rolls back, the machine cursor is read again, so it does not keep showing
    // ticks that were undone.
    core::db::SaveScope scope(machines.connection(), core::data::rereadCursors({&machines}));
    if (!machines.isEmpty()) {
        machines.last();
        for (;;) {
            // A null tick differs from both values, so unticking writes an explicit false over it.
            if (machines[u"JeFiltr"_s].isNull() || machines[u"JeFiltr"_s].asBool() != ticked) {
                machines.edit();
                machines[u"JeFiltr"_s] = ticked;
                machines.post();
            }
            machines.prior();
            if (machines.bof())
                break;
        }
    }
    scope.commit();
    machines.first();
}

int PlanSelection::markPlan()
{
    const QString active = u"(JeVynech IS NULL OR JeVynech = ?)"_s;
    core::db::SaveScope scope(m_connection);
    // Old marks are cleared first, since the second update only ever sets them.
    m_connection.exec(u"UPDATE Plan SET JeVyb = ? WHERE "_s + active, {false, false});
    m_connection.exec(
        u"UPDATE Plan SET JeVyb = ? WHERE "_s + active
            + u" AND EvidCisloStroje IN (SELECT EvidCislo FROM Stroje WHERE JeFiltr = ?)"_s,
        {true, false, true});
    const int marked =
        m_connection.scalar(u"SELECT COUNT(*) FROM Plan WHERE JeVyb = ?"_s, {true}).toInt();
    scope.commit();
    return marked;
}

} // namespace machines::extras
