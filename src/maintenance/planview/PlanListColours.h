#pragma once

#include "maintenance/plan/PlanRowColours.h"

namespace maintenance::planview {

// What the plan list's colours depend on beyond the plan tab's.
struct PlanListRow
{
    machines::plan::PlanRowFacts facts;
    bool printed = false; // UisTiskPP: the row's work order was printed

    static PlanListRow at(const core::data::Dataset &plan, int row);
};

// The colour steps of the whole plan's list: the plan tab's due steps and
// the finished row (without its control colours and bold), and printed work
// orders white on black while the list marks them.
class PlanListColours
{
public:
    static constexpr int black = 0x000000;

    static machines::plan::PlanRowLook look(const PlanListRow &row,
                                            const machines::plan::PlanColourSettings &settings,
                                            const QDateTime &now, bool markPrinted);
};

} // namespace maintenance::planview
