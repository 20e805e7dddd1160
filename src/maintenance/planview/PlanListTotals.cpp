/*
 * Sums the expected hours of the listed rows, in the database when the list can state its
 * condition as SQL and by walking the rows otherwise.
 */
#include "maintenance/planview/PlanListTotals.h"

#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"

using namespace Qt::StringLiterals;

namespace maintenance::planview {

QVariant PlanListTotals::implHours(core::data::TableDataset &list)
{
    if (const auto shown = list.shownCondition()) {
        const QVariant sum = list.connection().scalar(
            u"SELECT SUM(ImplHodin) FROM Plan"_s
                + (shown->sql.isEmpty() ? QString() : u" WHERE "_s + shown->sql),
            shown->values);
        // SUM over no rows is NULL, which is passed on as a null value instead of 0.
        return sum.isNull() ? QVariant() : QVariant(sum.toDouble());
    }
    // A record filter decides in memory: the rows as the list holds them.
    double sum = 0;
    // Tells an empty list, which gives null, from rows whose hours add up to 0.
    bool any = false;
    for (list.first(); !list.eof(); list.next()) {
        sum += list[u"ImplHodin"_s].value().toDouble();
        any = true;
    }
    return any ? QVariant(sum) : QVariant();
}

} // namespace maintenance::planview
