#pragma once

namespace core::data {
class TableDataset;
}
namespace core::db {
class Connection;
}

namespace machines::extras {

// The machines ticked for a plan print (`Stroje.JeFiltr`) and the plan rows
// they mark (`Plan.JeVyb`). The marks are shared by every workstation; each
// run is one transaction.
class PlanSelection
{
public:
    explicit PlanSelection(core::db::Connection &connection);

    // "Označit vše" / "Odznačit vše": every machine the list shows (under its
    // filter) ticked or unticked, all of them or, on a failure, none.
    static void tickAll(core::data::TableDataset &machines, bool ticked);
    // OK: every active plan row (`JeVynech` not set) is marked exactly when
    // its machine is listed and ticked. Answers the rows marked.
    int markPlan();

private:
    core::db::Connection &m_connection;
};

} // namespace machines::extras
