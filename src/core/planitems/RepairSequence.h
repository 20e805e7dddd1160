#pragma once

#include <QtGlobal>

#include <vector>

namespace core::planitems {

// The number a repair of a machine comes after, the same for the planning run
// and the machine's repairs tab: the repair row keeps it as its counter
// (PoslPC) and its plan item is that number + 1, so an item the tab planned
// keeps its number when the machine is planned again.
class RepairSequence
{
public:
    // A repair row of the kind on the machine.
    struct Row
    {
        quint32 counter = 0; // PoslPC
        int mark = 0;        // PocPlan, above 0 once planned
    };

    // A repair not yet planned (counter and mark 0) comes after the newest
    // performed one of its kind, after every planned repair row of the kind
    // (counter + 1) and after the plan's highest not skipped item of the
    // kind, so two repairs of one kind get consecutive numbers. A planned
    // repair keeps its counter unless more was performed meanwhile: a number
    // a record holds is never planned again.
    static quint32 after(const Row &repair, quint32 performed, const std::vector<Row> &rows,
                         quint32 planned);
};

} // namespace core::planitems
