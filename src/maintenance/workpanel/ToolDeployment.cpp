/*
 * Finds a record's planned deployment with one query per tool column and returns the first row
 * met.
 */
#include "maintenance/workpanel/ToolDeployment.h"

#include "core/db/Connection.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace maintenance::workpanel {

std::optional<ToolDeployment::Row> ToolDeployment::of(core::db::Connection &connection,
                                                      const RecordKey &record)
{
    // The order is the preference: DemNastr is tried only when EvcNastroj found nothing. A column
    // name cannot be a bound parameter, so it is joined into the text.
    for (const QString &tool : {u"EvcNastroj"_s, u"DemNastr"_s}) {
        QSqlQuery row = connection.exec(
            u"SELECT EvcStroj, KodVyr, PorPoh, Pozn FROM NasazPlan WHERE JePlan = ? AND "_s + tool
                + u" = ? AND IDprof = ? AND ProfPC = ?"_s,
            QVariantList{true} + record.values());
        // A stored PorPoh of 0 is returned as null, just like an empty one.
        if (row.next())
            return Row{row.value(0).toString(), row.value(1).toString(),
                       row.value(2).isNull() || row.value(2).toUInt() == 0 ? QVariant()
                                                                           : row.value(2),
                       row.value(3).toString()};
    }
    return std::nullopt;
}

} // namespace maintenance::workpanel
