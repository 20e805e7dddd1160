/*
 * Writes the logged user's code into the plan rows whose work orders were printed, by direct SQL
 * and not through the dataset. Both marking methods first pass checkMayWrite, then update inside a
 * SaveScope, commit, and refresh the list so that it shows what the SQL changed.
 */
#include "maintenance/planprints/PrintedOrderMarks.h"

#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/login/RoleRights.h"
#include "core/modules/TDM.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace maintenance::planprints {

namespace {

// The placeholders take their values by position, so keyOf must return them in this same order.
const QString rowKey = u"EvidCisloStroje = ? AND DruhUdrzby = ? AND PC = ?"_s;

QVariantList keyOf(core::data::TableDataset &plan)
{
    return {plan[u"EvidCisloStroje"_s].value(), plan[u"DruhUdrzby"_s].value(),
            plan[u"PC"_s].value()};
}

} // namespace

PrintedOrderMarks::PrintedOrderMarks(core::modules::TDM &dm)
    : m_dm(dm)
{
}

// Rereads the parameter table on each call, so a changed setting takes effect without a restart.
// An empty table means no offer.
bool PrintedOrderMarks::offered() const
{
    core::data::TableDataset &param = m_dm.fftParam;
    if (param.isActive())
        param.refresh();
    else
        param.open();
    return !param.isEmpty() && param[u"PrintedPP"_s].asBool();
}

QString PrintedOrderMarks::allQuestion()
{
    return tr("Chcete prac.příkazy označit jako vytisknuté?");
}

QString PrintedOrderMarks::currentQuestion()
{
    return tr("Chcete prac.příkaz označit jako vytisknutý?");
}

// The right helps only when the list is read-only because the user is. A list that is read-only
// for another reason is still refused.
void PrintedOrderMarks::checkMayWrite(core::data::TableDataset &plan) const
{
    if (!plan.isReadOnly())
        return;
    // The right lifts the list's read-only state for this write only.
    const bool lifted = m_dm.loggedUserReadOnly()
        && core::login::RoleRights::load(m_dm.context().connection, m_dm.loggedUserRole())
               .right(u"ChangeCalPlan"_s);
    if (!lifted)
        plan.edit(); // throws the list's read-only error
}

int PrintedOrderMarks::markListed(core::data::TableDataset &plan)
{
    checkMayWrite(plan);
    core::db::Connection &connection = m_dm.context().connection;
    const int user = m_dm.loggedUserCode();
    int marked = 0;
    core::db::SaveScope scope(connection);
    // When the list's condition can be put as SQL, one statement covers all shown rows. An empty
    // condition drops the WHERE and marks the whole table.
    if (const auto shown = plan.shownCondition()) {
        // The user code goes first because the placeholder in SET comes before those in WHERE.
        QVariantList values{user};
        values.append(shown->values);
        marked = connection
                     .exec(u"UPDATE Plan SET UisTiskPP = ?"_s
                               + (shown->sql.isEmpty() ? QString() : u" WHERE "_s + shown->sql),
                           values)
                     .numRowsAffected();
    } else {
        // A record filter decides in memory: the rows as the list holds them.
        for (plan.first(); !plan.eof(); plan.next()) {
            QVariantList values{user};
            values.append(keyOf(plan));
            marked += connection.exec(u"UPDATE Plan SET UisTiskPP = ? WHERE "_s + rowKey, values)
                          .numRowsAffected();
        }
    }
    scope.commit();
    plan.refresh();
    return marked;
}

int PrintedOrderMarks::markCurrent(core::data::TableDataset &plan)
{
    // Without a current row there is no key to update by, so nothing is written and the rights are
    // not checked.
    if (plan.isEmpty())
        return 0;
    checkMayWrite(plan);
    core::db::Connection &connection = m_dm.context().connection;
    QVariantList values{m_dm.loggedUserCode()};
    values.append(keyOf(plan));
    core::db::SaveScope scope(connection);
    const int marked = connection.exec(u"UPDATE Plan SET UisTiskPP = ? WHERE "_s + rowKey, values)
                           .numRowsAffected();
    scope.commit();
    plan.refresh();
    return marked;
}

} // namespace maintenance::planprints
