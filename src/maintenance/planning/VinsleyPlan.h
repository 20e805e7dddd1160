#pragma once

#include "maintenance/planning/MachineSettings.h"
#include "maintenance/planning/PlanItem.h"

#include <vector>

class QSettings;

namespace core::data {
class DataModules;
}

namespace maintenance::planning {

// The plan variant of the installations named in the workstation setting
// "Planning/NextLevelInstallations" (codes of Param.AdrKod, comma-separated):
// a machine numbered "TZ…" always shows its next level-3 maintenance of its
// own series, and its next level-2 one unless the two tolerance windows
// overlap, even where planning made no such row.
class VinsleyPlan
{
public:
    static bool appliesTo(const QSettings *registry, const QString &installation);

    // The rows to add to the machine's plan (its rows not skipped given).
    static std::vector<PlanItem> missing(const MachineSettings &machine,
                                         const std::vector<PlanItem> &rows);

    // Adds them through TDMplan.fftPlanDetail, which fills no kind's
    // defaults.
    static void run(core::data::DataModules &modules, const QString &machine);
};

} // namespace maintenance::planning
