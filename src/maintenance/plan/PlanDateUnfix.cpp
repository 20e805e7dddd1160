/*
 * Restores the original dates of one kind on the machine of the current plan row. The keys of the
 * changed rows are collected by a query, then each row is located and edited through the dataset
 * within one save scope.
 */
#include "maintenance/plan/PlanDateUnfix.h"

#include "core/data/Dataset.h"
#include "core/data/Field.h"
#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/db/SaveScope.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace machines::plan {

QString PlanDateUnfix::caption(const QString &kind)
{
    return QCoreApplication::translate("machines::plan::PlanDateUnfix",
                                       "Odfixuj datum pro tento druh údržby : ")
        + kind;
}

int PlanDateUnfix::takeBack(core::data::Dataset &plan, core::db::Connection &connection,
                            const QString &kind)
{
    if (!plan.isActive() || plan.isEmpty())
        return 0;
    const QString machine = plan[u"EvidCisloStroje"_s].asString();
    // The place is remembered by key because the edits below move the cursor.
    const QVariantList back{machine, plan[u"DruhUdrzby"_s].value(), plan[u"PC"_s].value()};
    // The rows are found first: moving a date moves the row in the plan's order.
    QVariantList moved;
    const auto rows = connection.select(
        u"SELECT PC FROM Plan WHERE EvidCisloStroje = ? AND DruhUdrzby = ? AND JeVynech = ?"
        " AND DatumZmena IS NOT NULL"_s,
        {machine, kind, false});
    while (rows->next())
        moved.append(rows->value(0));
    int count = 0;
    try {
        core::db::SaveScope scope(connection);
        for (const QVariant &pc : moved) {
            // A row the dataset does not show is skipped and not counted.
            if (!plan.locate(u"EvidCisloStroje;DruhUdrzby;PC"_s, {machine, kind, pc}))
                continue;
            plan.edit();
            // The original date has to be copied before DatumPuv is cleared.
            plan[u"DatumP"_s].setValue(plan[u"DatumPuv"_s].value());
            plan[u"DatumZmena"_s].clear();
            plan[u"DatumPuv"_s].clear();
            plan.post();
            ++count;
        }
        scope.commit();
    } catch (...) {
        // The scope has already ended when this handler runs. The open edit is cancelled first,
        // then the refresh rereads the rows.
        if (plan.isEditing())
            plan.cancel();
        plan.refresh();
        plan.locate(u"EvidCisloStroje;DruhUdrzby;PC"_s, back);
        throw;
    }
    plan.locate(u"EvidCisloStroje;DruhUdrzby;PC"_s, back);
    return count;
}

} // namespace machines::plan
