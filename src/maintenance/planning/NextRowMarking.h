#pragma once

#include "maintenance/planning/PlanItem.h"

#include <QStringList>

#include <vector>

namespace core::data {
class DataModules;
}
namespace core::db {
class Connection;
}

namespace maintenance::planning {

// JeKzapisu: the earliest row of each of a machine's series is the one to
// record next. Marks are only set; a row loses its mark by being deleted.
class NextRowMarking
{
public:
    // The rows to mark among a machine's rows that are not skipped, in plan
    // order (DatumP, then PC): the first stepped row of the machine's own
    // series (TypUdr "Stupnovita", RidU "KAL", no further series number), the
    // first row of each further series, the first row of each non-stepped
    // kind (its name with letter case aside). Indexes into rows, each once.
    static std::vector<size_t> chosen(const std::vector<PlanItem> &rows,
                                      const std::vector<int> &furtherSeries,
                                      const QStringList &nonSteppedKinds);

    // Marks the machine's rows through TDMplan.fftPlanDetail; a machine
    // number not in Stroje changes nothing.
    static void OznacJeKzapisu(core::data::DataModules &modules, const QString &machine);
    // The same on a connection alone (the handheld service's, inside its
    // save's transaction): the rows read by statement.
    static void OznacJeKzapisu(const core::db::Connection &connection, const QString &machine);

private:
    // Sets JeKzapisu of the chosen rows; true when one changed.
    static bool mark(const core::db::Connection &connection, const std::vector<PlanItem> &items,
                     const std::vector<int> &furtherSeries, const QStringList &nonSteppedKinds);
};

} // namespace maintenance::planning
