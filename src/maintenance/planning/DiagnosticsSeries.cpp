/*
 * Plans one kind row from the machine's own reading or from that of another diagnostic, and
 * answers how many items it added. The reading is compared with a threshold first: short of it a
 * DGK row gets at most one calendar item and other rows get nothing, past it a loop dates the
 * items period by period. Each item goes through newItem, takeFixed and post in that order, and
 * the last two share the running number p. Refusals are logged and end the row.
 */
#include "maintenance/planning/DiagnosticsSeries.h"

#include "core/planitems/DayValue.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace maintenance::planning {

namespace {

const QString repair = u"Oprava"_s;

} // namespace

DiagnosticsSeries::Result DiagnosticsSeries::plan(const MachineSettings &machine, MachineKind row,
                                                  const NonSteppedPlanning::Calendar &calendar,
                                                  PlanWork &work)
{
    Result result;
    const bool calendarToo = row.control == u"DGK"_s;
    const bool isRepair = row.type == repair;
    const QVariantMap kind = work.kinds.value(row.kind);
    const bool limit = kind.value(u"JeLimit"_s).toBool();
    const bool down = limit && kind.value(u"JakLimit"_s).toString() == u"DOWN"_s;
    const bool shutdowns =
        work.settings.planShutdowns && kind.value(u"JePlanOdstavek"_s).toBool() && !isRepair;
    const double hours = work.settings.planByCip
        ? core::planitems::DayValue::fromTime(kind.value(u"NapocHod"_s))
        : 0;
    // Returns result as it stands, so items posted before a refusal stay counted.
    const auto refuse = [&](const QString &why) {
        work.log.append(why + u" - "_s + work.machine + u": "_s + work.machineName + u" ["_s
                        + row.control + u'=' + row.kind + u']');
        return result;
    };

    // The reading the row follows.
    std::optional<NonSteppedPlanning::Reading> reading;
    QString code = machine.diagnostic;
    if (!row.diagnostic.isEmpty() && row.diagnostic != machine.diagnostic) {
        code = row.diagnostic;
        // Without a reading a DGK row goes on with reading empty and is planned by the calendar; a
        // DG row ends here.
        const auto found = calendar.readings.constFind(row.diagnostic);
        if (found != calendar.readings.constEnd())
            reading = *found;
        else if (!calendarToo) {
            work.log.append(tr("Žádná věta v DGoStavy - ") + work.machine + u": "_s
                            + work.machineName + u" [DG="_s + row.diagnostic + u']');
            return result;
        }
    } else {
        reading = NonSteppedPlanning::Reading{machine.state, machine.readingTime};
    }

    // With last state 1000, period 500 and tolerance 50 the threshold is 1450. A DOWN kind reaches
    // its threshold by falling to it, the others by rising to it.
    const double threshold = row.lastState + row.period - row.tolerance;
    const bool reached =
        reading && (down ? reading->state <= threshold : reading->state >= threshold);
    // The last number in use. takeFixed and post capture it by reference and work on p + 1, so it
    // may move on only after both have run for an item.
    quint32 p = row.lastNumber;
    const auto newItem = [&](double date, double state) {
        PlanItem item = work.newItem(row.kind, isRepair ? repair : u"Nestupnovita"_s);
        item.control = row.control;
        item.report = row.report;
        item.toolMovement = row.toolMovement;
        item.copies.insert(u"Diagnostika"_s, code);
        item.copies.insert(u"TolerDg"_s, row.tolerance);
        item.copies.insert(u"PeriodaDg"_s, row.period);
        item.copies.insert(u"DnuNaPerDg"_s, row.daysPerPeriod);
        item.copies.insert(u"PlanStavDg"_s, state);
        item.date = date;
        return item;
    };
    const auto takeFixed = [&](PlanItem &item) {
        return NonSteppedPlanning::takeFixed(item, p + 1, work) != nullptr;
    };
    const auto post = [&](PlanItem item, bool calendarItem) {
        work.plan(item, item.changed != 0 ? item.changed : item.date);
        work.number(item, p + 1);
        if (shutdowns)
            NonSteppedPlanning::alignToShutdowns(item, row.toleranceEarlier,
                                                 kind.value(u"TrvaniMin"_s).toInt(),
                                                 calendar.shutdowns, work, calendarItem);
        work.items.push_back(std::move(item));
        ++result.count;
    };

    if (!reached) {
        if (!calendarToo)
            return result;
        // Short of the threshold: one calendar item.
        if (row.interval == 0)
            return refuse(tr("Nulový interval údržby"));
        const auto date =
            NonSteppedPlanning::freeDayOf(row, row.lastDate + row.interval + hours, calendar, work);
        // No free day means no item, and nothing is logged here.
        if (!date)
            return result;
        PlanItem item = newItem(*date, row.lastState + row.dailyIncrease * row.interval);
        // The answer is not needed: post takes item.changed by itself when it is set.
        takeFixed(item);
        post(std::move(item), true);
        return result;
    }

    // reached implies a reading, so reading is dereferenced below without a further test.
    int count = 1;
    if (!down && !limit && !isRepair) {
        if (!(row.period > 0))
            return refuse(tr("Nulová perioda diagnostiky"));
        // Last state 1000, reading 2030, tolerance 50 and period 500 give trunc(1080 / 500) = 2
        // items.
        count = int(std::trunc((row.tolerance + reading->state - row.lastState) / row.period));
    }
    const double readingDay = std::floor(reading->time);
    double cursor = row.lastDate;
    for (int k = 1; k <= count && k <= NonSteppedPlanning::maxItems; ++k) {
        const double byPeriods = row.lastDate + double(row.daysPerPeriod) * k;
        const double byCalendar = cursor + row.interval + hours;
        const double state = limit ? row.period : row.lastState + row.period * k;
        PlanItem item = newItem(byPeriods, state);
        const bool fixed = takeFixed(item);
        bool write = true;
        // A fixed item needs no daily increase, so a row that has none and cannot derive one is
        // refused only at its first item that is not fixed.
        if (!fixed) {
            if (limit) {
                // A limit item is posted only when the reading is newer than the last maintenance;
                // an older one says nothing about the state since then.
                write = row.lastDate < reading->time;
                item.date = isRepair ? byPeriods : readingDay;
            } else if (!isRepair) {
                if (row.dailyIncrease == 0) {
                    if (row.daysPerPeriod == 0)
                        return refuse(tr("Průměrný denní nápočet nelze určit"));
                    // row is a copy, so the derived value serves the later passes of this loop
                    // while result carries it to the caller.
                    row.dailyIncrease = row.period / row.daysPerPeriod;
                    result.dailyIncrease = row.dailyIncrease;
                }
                if (!(row.dailyIncrease > 0))
                    return refuse(tr("Průměrný denní nápočet nelze určit"));
                // Half a day goes to the even day.
                item.date =
                    readingDay + std::nearbyint((state - reading->state) / row.dailyIncrease);
            }
        }
        // An item dated 120 by the reading and 110 by the calendar gets 110.
        if (calendarToo)
            item.date = std::min(item.date, byCalendar);
        // The calendar date of the next item counts from this one's date.
        cursor = fixed ? item.changed : item.date;
        if (write)
            post(std::move(item), false);
        ++p;
        if (isRepair)
            break;
    }
    return result;
}

} // namespace maintenance::planning
