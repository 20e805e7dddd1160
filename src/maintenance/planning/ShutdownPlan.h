#pragma once

namespace core::db {
class Connection;
}

namespace maintenance::planning {

class PlanProgress;

// PlanujOdstavky: the shutdown plan `PlanOdstavky` rebuilt from nothing, one
// row per planned date (with its time of day) and shutdown point of the items
// that are not skipped and stop their point for a positive downtime; the
// row's downtime is the longest of them, whatever order the items come in.
class ShutdownPlan
{
public:
    static void PlanujOdstavky(core::db::Connection &connection, PlanProgress *progress = nullptr);
};

} // namespace maintenance::planning
