/*
 * Turns the counter state of a machine into dated plan items for its three diagnostic slots. Each
 * slot takes the periods passed since its last state, skips those already planned or covered, and
 * adds the rest to work.items with a date and a number. The slots share work and the daily
 * accrual, so what one slot adds or derives is seen by the slots after it. A slot whose figures
 * cannot be used leaves a log line and the others go on.
 */
#include "maintenance/planning/DiagnosticSlots.h"

#include "maintenance/planning/NonSteppedPlanning.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace maintenance::planning {

namespace {

// Both the kept items and those of this run count; an item without PlanStavDg covers nothing. The
// bounds are inclusive: state 1500 with tolerance 50 is covered by a value from 1450 to 1550.
bool covered(const PlanWork &work, double state, double tolerance)
{
    for (const auto *items : {&work.kept, &work.items})
        for (const PlanItem &i : *items) {
            const auto planned = i.copies.constFind(u"PlanStavDg"_s);
            if (planned == i.copies.constEnd() || planned->isNull())
                continue;
            const double value = planned->toDouble();
            if (value >= state - tolerance && value <= state + tolerance)
                return true;
        }
    return false;
}

bool planned(const PlanWork &work, const QString &kind, quint32 number)
{
    return std::any_of(work.items.begin(), work.items.end(),
                       [&](const PlanItem &i) { return i.kind == kind && i.number == number; });
}

} // namespace

void DiagnosticSlots::PlanujDiagnostikyNew(const MachineSettings &machine, double lastReading,
                                           PlanWork &work)
{
    double daily = machine.dailyIncrease;
    // Without a diary reading the dates count from the machine's last reading.
    const double from = std::floor(lastReading != 0               ? lastReading
                                       : machine.readingTime != 0 ? machine.readingTime
                                                                  : work.settings.today);
    // Runs from slot 3 down so that the items of a higher level are already in work.items when
    // covered checks the lower ones.
    for (int n = 3; n >= 1; --n) {
        const DiagnosticSlot &slot = machine.diagnostics[size_t(n - 1)];
        const QString count = u"PocPla"_s + QString::number(n);
        // Written before any skip, so a slot that plans nothing sets its count to 0.
        work.machineChanges.insert(count, 0);
        if (slot.kind.isEmpty())
            continue;
        const auto refuse = [&](const QString &why) {
            work.log.append(why + u" - "_s + work.machine + u": "_s + work.machineName + u" [DG"_s
                            + QString::number(n) + u'=' + slot.kind + u']');
        };
        if (!(slot.period > 0)) {
            refuse(tr("Nulová perioda diagnostiky"));
            continue;
        }
        const double next = slot.lastState >= 0 ? slot.lastState + slot.period : 0;
        if (machine.state < next - slot.tolerance)
            continue;
        // With last state 1000, period 500, tolerance 50 and counter 1960 this is trunc(1010 /
        // 500) = 2, which gives the targets 1500 and 2000.
        const int periods =
            int(std::trunc((machine.state + slot.tolerance - slot.lastState) / slot.period));
        int inserted = 0;
        for (int a = 1; a <= periods && a <= NonSteppedPlanning::maxItems; ++a) {
            const double target = slot.lastState + a * slot.period;
            const quint32 number = slot.lastNumber + quint32(a);
            if (n < 3 && covered(work, target, slot.tolerance))
                continue;
            if (planned(work, slot.kind, number))
                continue;
            // Slot items are not stepped rows of the machine's own series:
            // their own type keeps the next-row mark away from them.
            PlanItem item = work.newItem(slot.kind, u"Nestupnovita"_s);
            item.control = u"DG"_s;
            item.level = n;
            item.copies.insert(u"Diagnostika"_s, machine.diagnostic);
            item.copies.insert(u"PlanStavDg"_s, target);
            item.copies.insert(u"PeriodaDg"_s, slot.period);
            item.copies.insert(u"TolerDg"_s, slot.tolerance);
            item.copies.insert(u"DnuNaPerDg"_s, slot.daysPerPeriod);
            if (NonSteppedPlanning::takeFixed(item, number, work)) {
                item.date = slot.lastDate + double(a * slot.daysPerPeriod);
            } else {
                if (daily == 0 && slot.daysPerPeriod > 0) {
                    // Kept for the remaining slots too: a period of 500 over 50 days gives 10 a
                    // day.
                    daily = slot.period / slot.daysPerPeriod;
                    work.machineChanges.insert(u"PrDenNapoc"_s, daily);
                }
                if (!(daily > 0)) {
                    refuse(tr("Průměrný denní nápočet nelze určit"));
                    // Leaves only this slot's loop; items it has already added stay and are
                    // counted below.
                    break;
                }
                // Half a day goes to the even day.
                item.date = from + std::nearbyint((target - machine.state) / daily);
            }
            // A changed date takes precedence over the computed one.
            work.plan(item, item.changed != 0 ? item.changed : item.date);
            work.number(item, number);
            work.items.push_back(std::move(item));
            ++inserted;
        }
        // Only the stored count is capped; items beyond 255 stay in work.items.
        if (inserted > maxCount)
            refuse(tr("Více než %1 položek diagnostiky").arg(maxCount));
        work.machineChanges.insert(count, std::min(inserted, maxCount));
    }
}

} // namespace maintenance::planning
