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
    const core::db::Dialect &dialect = m_connection.dialect();
    const QString mark = dialect.identifier(u"JeTransPlan"_s);
    QSqlQuery param =
        m_connection.exec(u"SELECT "_s + mark + u", "_s + dialect.identifier(u"KdoTransPlan"_s)
                          + u", "_s + dialect.identifier(u"DatTransPlan"_s) + u" FROM Param"_s);
    if (!param.next() || !param.value(0).toBool())
        return false;
    if (!ownerConnected || !ownerConnected()) {
        m_connection.exec(u"UPDATE Param SET "_s + mark + u" = ?"_s, {false});
        return false;
    }
    m_prompt.message(core::session::TransPlanOwner::runningMessage(param.value(1).toString(),
                                                                   param.value(2).toDateTime()),
                     core::Prompt::Icon::Warning);
    return true;
}

} // namespace shell
