/*
 * Collects the open stops of one kind, sorts them from the highest number down and raises each by
 * one in place, along with the resource rows of that number.
 */
#include "maintenance/planning/KeptResourceShift.h"

#include <algorithm>

namespace maintenance::planning {

void KeptResourceShift::PosunPCzavisleNew(const QString &machine, const QString &kind,
                                          qint64 shiftedNumber, std::vector<PlanStop> &stops,
                                          std::vector<ResourceRow> &resources)
{
    std::vector<PlanStop *> open;
    for (PlanStop &stop : stops) {
        if (stop.kind == kind && stop.number == 0 && stop.formerNumber != 0
            && qint64(stop.formerNumber) >= shiftedNumber)
            open.push_back(&stop);
    }
    // Shifting 5 and 6 from the top gives 7, then 6. From the bottom the rows of 5 would become 6
    // and then move again to 7.
    std::sort(open.begin(), open.end(), [](const PlanStop *a, const PlanStop *b) {
        return a->formerNumber > b->formerNumber;
    });
    // 0 matches no collected stop, as those with formerNumber 0 were left out.
    quint32 lastMoved = 0;
    for (PlanStop *stop : open) {
        // Two stops of one occurrence move its resources once.
        if (shiftedNumber >= 0 && stop->formerNumber != lastMoved) {
            for (ResourceRow &row : resources) {
                if (row.machine == machine && row.kind == kind
                    && row.number == qint64(stop->formerNumber))
                    row.number += 1;
            }
            lastMoved = stop->formerNumber;
        }
        stop->formerNumber += 1;
    }
}

} // namespace maintenance::planning
