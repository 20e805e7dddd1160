/*
 * Rebuilds the shutdown plan in the database with one delete and one grouped insert from Plan,
 * then reports a single finished step and announces the change of the table.
 */
#include "maintenance/planning/ShutdownPlan.h"

#include "core/data/TableWrites.h"
#include "core/db/Connection.h"
#include "maintenance/planning/PlanProgress.h"

#include <QVariant>

using namespace Qt::StringLiterals;

namespace maintenance::planning {

void ShutdownPlan::PlanujOdstavky(core::db::Connection &connection, PlanProgress *progress)
{
    // Old rows go first, since the insert only adds; both statements run on the caller's
    // connection.
    connection.exec(u"DELETE FROM PlanOdstavky"_s);
    // One statement: the rows never pass through the program.
    connection.exec(u"INSERT INTO PlanOdstavky (Datum, BodOdstavky, Prostoj)"
                    " SELECT DatumP, BodOdstavky, MAX(Prostoj) FROM Plan"
                    " WHERE (JeVynech IS NULL OR JeVynech = ?) AND BodOdstavky IS NOT NULL"
                    " AND BodOdstavky <> ? AND Prostoj > ? AND DatumP IS NOT NULL"
                    " GROUP BY DatumP, BodOdstavky"_s,
                    {false, u""_s, 0.0});
    if (progress)
        progress->row(1, 1);
    // Announced last, once the new rows are in.
    core::data::TableWrites::of(connection, u"PlanOdstavky"_s).announce(nullptr);
}

} // namespace maintenance::planning
