#pragma once

#include <QCoreApplication>

#include <functional>

namespace core {
class Prompt;
}
namespace core::db {
class Connection;
}

namespace shell {

// The total plan recalculation mark in `Param` (`JeTransPlan`, `KdoTransPlan`,
// `DatTransPlan`): while its user is connected the plan tables are locked for
// changes; a mark left by a copy that is gone is cleared.
class PlanRecalculation
{
public:
    PlanRecalculation(core::db::Connection &connection, core::Prompt &prompt);

    // Whether the user who set the mark still has a copy connected (the
    // session guard's JePripojenKdoTransPlan). Unset, nobody counts as
    // connected, as when the client list cannot be read.
    std::function<bool()> ownerConnected;

    // True, after telling who started it and since when, while a recalculation
    // runs; false otherwise.
    bool JeSpustenPrepocetPlanu();
    // The same for the planning item, told in its own words.
    bool JeSpustenPlan();

private:
    bool running(bool planningItem);

    core::db::Connection &m_connection;
    core::Prompt &m_prompt;
};

} // namespace shell
