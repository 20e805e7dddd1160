/*
 * Reads the recalculation mark from Param and tells whether a recalculation is running, with one
 * shared method behind both public questions. A set mark counts only while its owner is connected;
 * otherwise it is cleared on the spot, so merely asking can change the database.
 */
#include "shell/PlanRecalculation.h"

#include "core/app/Prompt.h"
#include "core/db/Connection.h"
#include "core/session/TransPlanOwner.h"

#include <QDateTime>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace shell {

PlanRecalculation::PlanRecalculation(core::db::Connection &connection, core::Prompt &prompt)
    : m_connection(connection)
    , m_prompt(prompt)
{
}

bool PlanRecalculation::JeSpustenPrepocetPlanu()
{
    return running(false);
}

bool PlanRecalculation::JeSpustenPlan()
{
    return running(true);
}

bool PlanRecalculation::running(bool planningItem)
{
    const core::db::Dialect &dialect = m_connection.dialect();
    const QString mark = dialect.identifier(u"JeTransPlan"_s);
    QSqlQuery param =
        m_connection.exec(u"SELECT "_s + mark + u", "_s + dialect.identifier(u"KdoTransPlan"_s)
                          + u", "_s + dialect.identifier(u"DatTransPlan"_s) + u" FROM Param"_s);
    // No row in Param, or a NULL mark, counts as not running.
    if (!param.next() || !param.value(0).toBool())
        return false;
    if (!ownerConnected || !ownerConnected()) {
        // Resets the mark in every row of Param and leaves the stored user and time as they were.
        m_connection.exec(u"UPDATE Param SET "_s + mark + u" = ?"_s, {false});
        return false;
    }
    const QString who = param.value(1).toString();
    const QDateTime when = param.value(2).toDateTime();
    using core::session::TransPlanOwner;
    m_prompt.message(planningItem ? TransPlanOwner::planStartedMessage(who, when)
                                  : TransPlanOwner::runningMessage(who, when),
                     core::Prompt::Icon::Warning);
    return true;
}

} // namespace shell
