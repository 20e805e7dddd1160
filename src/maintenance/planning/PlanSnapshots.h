#pragma once

#include "maintenance/planning/MachineSettings.h"
#include "maintenance/planning/PlanItem.h"

#include <vector>

namespace core::data {
class Dataset;
class TableDataset;
}

namespace maintenance::planning {

// Snapshots of the planning engine's data read from the plan data module's
// cursors, and the stops written back through them (inside whatever
// transaction the caller runs).
class PlanSnapshots
{
public:
    // The machine the machine cursor stands on, with the kinds and further
    // series its detail cursors show (opened when closed).
    static MachineSettings machine(core::data::Dataset &machine, core::data::Dataset &kinds,
                                   core::data::Dataset &series);
    // Every row of a plan cursor from its first to its last, in its order;
    // the cursor is left at its end.
    static std::vector<PlanItem> items(core::data::Dataset &plan);
    static PlanItem item(const core::data::Dataset &plan);
    static std::vector<PlanStop> stops(core::data::Dataset &stops);
    // Appends the stops to their table together; the cursor then reads
    // them back.
    static void appendStops(core::data::TableDataset &target, const std::vector<PlanStop> &stops);
};

} // namespace maintenance::planning
