#include "maintenance/planning/PlanWork.h"

namespace maintenance::planning {

PlanItem PlanWork::newItem(const QString &kind, const QString &kindType) const
{
    PlanItem item;
    item.machine = machine;
    item.name = machineName;
    PlanItemDerivation::setMachine(item, machineCopies);
    PlanItemDerivation::setKind(item, kind, kinds.value(kind), settings.derivation());
    PlanItemDerivation::setKindType(item, kindType);
    return item;
}

void PlanWork::plan(PlanItem &item, double planned) const
{
    PlanItemDerivation::setPlanned(item, planned, settings.derivation());
}

void PlanWork::number(PlanItem &item, quint32 value) const
{
    item.number = value;
    const auto found = saved.constFind(savedKey(item.kind, value));
    if (found != saved.constEnd())
        PlanItemDerivation::takeSaved(item, *found, settings.derivation());
}

} // namespace maintenance::planning
