#pragma once

#include "maintenance/planning/PlanItem.h"

#include <vector>

namespace maintenance::planning {

// When the engine plans an extra occurrence of a kind in front of one whose
// date was set by hand, the hand-set occurrences from that number on move one
// number up, and their kept resources with them: the open stops of that kind
// (PCPuv at or above the number, not yet matched) and the resources of each
// such occurrence, highest first so that no two occurrences meet. Stops and
// resources of other kinds and machines stay. A negative number moves no
// resources but still advances the open stops of the kind.
class KeptResourceShift
{
public:
    static void PosunPCzavisleNew(const QString &machine, const QString &kind, qint64 shiftedNumber,
                                  std::vector<PlanStop> &stops,
                                  std::vector<ResourceRow> &resources);
};

} // namespace maintenance::planning
