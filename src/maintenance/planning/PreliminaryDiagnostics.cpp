/*
 * Forecasts when the expected readings bring a preliminary diagnostic due and adds the items to
 * the plan work. For each DGP kind it fixes a starting date and state, adds up the increases of
 * the readings and plans an item, unless the kind is a limit, when the counter comes within
 * tolerance of the due state. The kinds are taken in input order and share work.items, so an item
 * planned for one kind can be the starting point of a later one. Changed values of a kind gather
 * in work.kindChanges under its index.
 */
#include "maintenance/planning/PreliminaryDiagnostics.h"

#include "core/planitems/DayValue.h"
#include "core/planitems/PlanDates.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace maintenance::planning {

namespace {

const QString preliminary = u"DGP"_s;

// The linked kind's latest planned item that is not skipped.
const PlanItem *latestPlanned(const PlanWork &work, const QString &kind)
{
    // On equal dates the first one found stays, kept items before new ones. Null means the linked
    // kind has no such item.
    const PlanItem *latest = nullptr;
    for (const auto *items : {&work.kept, &work.items})
        for (const PlanItem &item : *items)
            if (!item.skipped && item.kind == kind && (!latest || item.planned > latest->planned))
                latest = &item;
    return latest;
}

} // namespace

void PreliminaryDiagnostics::PlanujPredbezneDiagnostiky(const Input &input, PlanWork &work)
{
    const double forecastFrom = std::floor(input.lastReading);
    for (size_t index = 0; index < input.kinds.size(); ++index) {
        Kind kind = input.kinds[index];
        if (kind.control != preliminary)
            continue;
        QVariantMap &changes = work.kindChanges[index];
        if (const PlanItem *linked = latestPlanned(work, kind.linkedKind)) {
            kind.lastDate = linked->planned;
            kind.lastState = linked->copies.value(u"PlanStavDg"_s).toDouble();
            changes.insert(u"PoslUdrzba"_s, core::planitems::DayValue::toVariant(kind.lastDate));
            changes.insert(u"PoslStavDg"_s, kind.lastState);
        } else {
            // Without a planned item the linked kind's last maintenance counts, as the input has
            // it; if no kind matches, this kind's own last date and state stay.
            for (const Kind &other : input.kinds) {
                if (other.kind == kind.linkedKind && !kind.linkedKind.isEmpty()) {
                    kind.lastDate = other.lastDate;
                    kind.lastState = other.lastState;
                    changes.insert(u"PoslUdrzba"_s,
                                   core::planitems::DayValue::toVariant(kind.lastDate));
                    changes.insert(u"PoslStavDg"_s, kind.lastState);
                    break;
                }
            }
        }
        const auto readings = input.readings.constFind(kind.diagnostic);
        if (readings == input.readings.constEnd() || kind.kind.isEmpty())
            continue;
        // Written so that NaN is refused along with zero and negative periods; only a positive
        // period moves the due state forward.
        if (!(kind.period > 0)) {
            work.log.append(tr("Nulová perioda diagnostiky - %1: %2 [DGP=%3]")
                                .arg(work.machine, work.machineName, kind.kind));
            continue;
        }
        double due = kind.lastState + kind.period;
        double counter = kind.lastState;
        int count = 0;
        int planned = 0;
        for (const Reading &reading : *readings) {
            if (!(reading.date > forecastFrom))
                continue;
            counter += reading.increase;
            // With a last state of 1000, a period of 500 and a tolerance of 20, increases of 300
            // and 200 give 1300, below 1480, and then 1500, which is due. The next due state is
            // 2000. One reading yields at most one item, even if it passes several due states.
            if (counter < due - kind.tolerance)
                continue;
            ++count;
            if (!kind.limit) {
                if (kind.dailyIncrease == 0 && kind.daysPerPeriod != 0) {
                    kind.dailyIncrease = kind.period / kind.daysPerPeriod;
                    changes.insert(u"PrDenNapoc"_s, kind.dailyIncrease);
                }
                PlanItem item = work.newItem(kind.kind, u"Nestupnovita"_s);
                item.control = kind.control;
                item.report = kind.report;
                item.toolMovement = kind.toolMovement;
                item.copies.insert(u"Diagnostika"_s, kind.diagnostic);
                item.copies.insert(u"TolerDg"_s, kind.tolerance);
                item.copies.insert(u"PeriodaDg"_s, kind.period);
                item.copies.insert(u"DnuNaPerDg"_s, kind.daysPerPeriod);
                item.copies.insert(u"PlanStavDg"_s, due);
                item.date = reading.date;
                work.plan(item, item.date);
                work.number(item, kind.lastNumber + quint32(count));
                if (work.settings.planShutdowns && kind.byShutdowns) {
                    for (const Shutdown &shutdown : input.shutdowns) {
                        const double start = core::planitems::PlanDates::PrunikIntervalu(
                            1, shutdown.from, shutdown.to, item.planned - kind.toleranceDays,
                            item.planned + kind.toleranceDays);
                        if (start != 0)
                            work.plan(item, std::floor(start));
                    }
                }
                work.items.push_back(std::move(item));
                ++planned;
            }
            // A kind of this type gets no second due state.
            if (kind.type == u"Oprava"_s)
                break;
            due += kind.period;
        }
        // The limit cuts nothing from the plan: 300 items all stay, and just PocPlan is held at
        // 255.
        if (planned > maxCount)
            work.log.append(tr("Více než %1 položek předběžné diagnostiky - %2: %3 [DGP=%4]")
                                .arg(maxCount)
                                .arg(work.machine, work.machineName, kind.kind));
        if (planned > 0)
            changes.insert(u"PocPlan"_s, std::min(planned, maxCount));
    }
    // The lookup above made an entry for each DGP kind, also where nothing changed.
    std::erase_if(work.kindChanges, [](const auto &entry) { return entry.second.isEmpty(); });
}

} // namespace maintenance::planning
