#include "maintenance/planning/StopsFromPlan.h"

#include <QHash>

namespace maintenance::planning {

namespace {

PlanStop stopOn(const PlanItem &fixed, const QString &kind)
{
    PlanStop stop;
    stop.kind = kind;
    stop.date = fixed.changed;
    stop.earliest = fixed.changed;
    stop.latest = fixed.changed;
    stop.changed = fixed.changed;
    stop.before = fixed.before;
    stop.byKind = fixed.kind;
    stop.byNumber = fixed.number;
    stop.byLevel = fixed.level;
    stop.control = fixed.control;
    return stop;
}

} // namespace

std::vector<PlanStop> StopsFromPlan::derive(const std::vector<PlanItem> &items)
{
    // The dependents of each leading item, in the cursor's order: one pass
    // instead of a walk over the plan for every fixed item.
    QHash<std::pair<QString, quint32>, std::vector<const PlanItem *>> dependents;
    for (const PlanItem &item : items) {
        if (!item.afterKind.isEmpty()) // only these can follow an item
            dependents[{item.afterKind, item.afterNumber}].push_back(&item);
    }

    std::vector<PlanStop> stops;
    for (const PlanItem &item : items) {
        if (item.changed == 0)
            continue;
        PlanStop own = stopOn(item, item.kind);
        own.formerNumber = item.number;
        own.report = item.report;
        own.toolMovement = item.toolMovement;
        stops.push_back(own);
        const auto found = dependents.constFind({item.kind, item.number});
        if (found == dependents.cend())
            continue;
        for (const PlanItem *dependent : *found)
            stops.push_back(stopOn(item, dependent->kind));
    }
    return stops;
}

} // namespace maintenance::planning
