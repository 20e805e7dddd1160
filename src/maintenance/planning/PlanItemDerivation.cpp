/*
 * Builds up a PlanItem in memory: machine copies, kind type, kind with its caption, planned date
 * with notice and schedule, and lastly the scheduler data saved earlier. The steps share the
 * item's copies map, so order matters. setPlanned reads the notice days and duration from it and
 * therefore needs setKind before it, and takeSaved measures the saved times against the planned
 * date already set. Day values are turned into QDateTime only where PlanItemRules works on them.
 */
#include "maintenance/planning/PlanItemDerivation.h"

#include "core/planitems/DayValue.h"
#include "core/planitems/PlanItemRules.h"

using namespace Qt::StringLiterals;
using core::planitems::PlanItemRules;

namespace maintenance::planning {

namespace {

// A schedule without options leaves the item's options as they were.
void writeSchedule(PlanItem &item, const PlanItemRules::Schedule &schedule)
{
    item.start = core::planitems::DayValue::fromDateTime(schedule.start);
    item.finish = core::planitems::DayValue::fromDateTime(schedule.finish);
    if (schedule.options)
        item.options = *schedule.options;
}

// A missing or empty copy reads as 0, which means the kind has no usual duration.
double hours(const PlanItem &item)
{
    return item.copies.value(u"ImplHodin"_s).toDouble();
}

// The copy may hold a full date and time or a bare time; only the time of day is taken from the
// former.
QTime startTime(const PlanItem &item)
{
    const QVariant value = item.copies.value(u"StartTime"_s);
    return value.typeId() == QMetaType::QDateTime ? value.toDateTime().time() : value.toTime();
}

} // namespace

void PlanItemDerivation::setMachine(PlanItem &item, const QVariantMap &machine)
{
    for (const QString &name : PlanItemRules::machineCopies())
        item.copies.insert(name, machine.value(name));
}

void PlanItemDerivation::setKindType(PlanItem &item, const QString &kindType)
{
    item.kindType = kindType;
    // A type without a colour of its own keeps the label colour already set.
    if (const auto colour = PlanItemRules::labelColour(kindType))
        item.labelColour = *colour;
}

void PlanItemDerivation::setKind(PlanItem &item, const QString &kind, const QVariantMap &kindRow,
                                 const Settings &settings)
{
    item.kind = kind;
    item.caption = PlanItemRules::caption(settings.showName, item.name, item.machine, kind);
    if (kind.isEmpty() || kindRow.isEmpty())
        return;
    for (const auto &[planField, kindField] : PlanItemRules::kindCopies())
        item.copies.insert(planField, kindRow.value(kindField));
    // With the date already planned, the duration replaces whatever schedule stood there. Without
    // a date, setPlanned makes the schedule later.
    if (hours(item) > 0 && item.planned != 0)
        writeSchedule(
            item,
            PlanItemRules::durationSchedule(core::planitems::DayValue::toDateTime(item.planned),
                                            hours(item), startTime(item), settings.planByCip));
}

void PlanItemDerivation::setPlanned(PlanItem &item, double planned, const Settings &settings)
{
    // The old date is kept before it is overwritten, because the move at the end needs both days.
    const double previous = item.planned;
    item.planned = planned;
    if (planned == 0)
        return;
    item.notice = PlanItemRules::noticeDate(planned, item.copies.value(u"DniPred"_s).toInt());
    // The first schedule without a duration on day values, without a
    // time-zone conversion per item.
    if (item.start == 0 && !(hours(item) > 0)) {
        item.start = planned;
        // Planned on 45000, the item runs from 45000 to 45001, or starts and finishes at 45000
        // when planning by CIP.
        item.finish = settings.planByCip ? planned : planned + 1;
        return;
    }
    const QDateTime day = core::planitems::DayValue::toDateTime(planned);
    if (item.start == 0) {
        writeSchedule(
            item,
            PlanItemRules::firstSchedule(day, hours(item), startTime(item), settings.planByCip));
        return;
    }
    // A start without an earlier planned date gives no distance to move by, so the schedule stays.
    if (previous == 0)
        return;
    const auto moved =
        PlanItemRules::movedSchedule(core::planitems::DayValue::toDateTime(item.start),
                                     core::planitems::DayValue::toDateTime(item.finish),
                                     core::planitems::DayValue::toDateTime(previous), day);
    item.start = core::planitems::DayValue::fromDateTime(moved.start);
    item.finish = core::planitems::DayValue::fromDateTime(moved.finish);
}

void PlanItemDerivation::takeSaved(PlanItem &item, const SavedEvent &saved,
                                   const Settings &settings)
{
    item.eventType = saved.eventType;
    item.options = PlanItemRules::restoredOptions(saved.options, settings.planByCip);
    item.labelColour = saved.labelColour;
    item.message = saved.message;
    // An empty saved value must not wipe the one copied from the kind.
    if (!saved.prior.isNull())
        item.copies.insert(u"Prior"_s, saved.prior);
    if (!saved.uisTiskPP.isNull())
        item.copies.insert(u"UisTiskPP"_s, saved.uisTiskPP);
    const auto restored =
        PlanItemRules::restoredSchedule(core::planitems::DayValue::toDateTime(item.planned),
                                        core::planitems::DayValue::toDateTime(saved.reference),
                                        core::planitems::DayValue::toDateTime(saved.start),
                                        core::planitems::DayValue::toDateTime(saved.finish));
    // Start and finish are taken back separately; one that cannot be restored keeps the derived
    // value.
    if (restored.start.isValid())
        item.start = core::planitems::DayValue::fromDateTime(restored.start);
    if (restored.finish.isValid())
        item.finish = core::planitems::DayValue::fromDateTime(restored.finish);
}

} // namespace maintenance::planning
