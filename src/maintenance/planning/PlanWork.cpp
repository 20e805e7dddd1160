/*
 * Builds and completes plan items from the state the planners share. newItem() comes first, since
 * number() looks up the saved scheduler data by the item's kind.
 */
#include "maintenance/planning/PlanWork.h"

#include "core/planitems/PlanItemRules.h"

namespace maintenance::planning {

using core::planitems::PlanItemRules;

PlanItem PlanWork::newItem(const QString &kind, const QString &kindType) const
{
    PlanItem item;
    item.machine = machine;
    item.name = machineName;
    PlanItemDerivation::setMachine(item, machineCopies);
    // Where the machine stands: the shutdown plan and the plan lists read it.
    for (const QString &name : PlanItemRules::machineLocation())
        if (machineCopies.contains(name))
            item.copies.insert(name, machineCopies.value(name));
    // A kind missing from the hash is passed on as an empty row, without an error.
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
    // The key joins kind and number, so equal numbers of two kinds stay apart; without a saved
    // entry only the number changes.
    const auto found = saved.constFind(savedKey(item.kind, value));
    if (found != saved.constEnd())
        PlanItemDerivation::takeSaved(item, *found, settings.derivation());
}

} // namespace maintenance::planning
