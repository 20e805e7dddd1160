/*
 * Plans a machine's diagnostic slots and the kinds outside its stepped series, adding items and
 * counter changes to the PlanWork passed in. The slots need just the last diary reading before
 * DiagnosticSlots takes over. For the other kinds, read gathers performed numbers, exception days,
 * shutdowns and readings into a Calendar; plan then settles each kind's last number and sends it
 * to calendarSeries or DiagnosticsSeries. Items already in work count for taken days and repair
 * numbers, so the order of the kinds matters. Exception days stay in m_exceptions for later
 * machines.
 */
#include "maintenance/planning/NonSteppedPlanning.h"

#include "core/data/DataContext.h"
#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/db/Connection.h"
#include "core/db/Dialect.h"
#include "core/db/ResultRows.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMplan.h"
#include "maintenance/planning/CalendarSeries.h"
#include "core/planitems/DayValue.h"
#include "maintenance/planning/DiagnosticSlots.h"
#include "maintenance/planning/DiagnosticsSeries.h"
#include "maintenance/planning/ExceptionDays.h"
#include "core/planitems/PlanDates.h"
#include "core/planitems/RepairSequence.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace maintenance::planning {

namespace {

const QString repair = u"Oprava"_s;

// Days the kind has an item on already.
std::function<bool(double)> takenBy(const MachineKind &row, const PlanWork &work)
{
    // The function holds references to row and work, so it must not outlive them; in return it
    // sees items added after it was made. A skipped item leaves its day free.
    return [&work, &row](double day) {
        for (const auto *items : {&work.kept, &work.items})
            for (const PlanItem &i : *items)
                if (!i.skipped && i.kind == row.kind && i.planned == day)
                    return true;
        return false;
    };
}

} // namespace

// Looks for an open stop of the item's kind that formerly had this number and carries its changed
// day and bounds over to the item. The result is null when there is none; otherwise it points into
// work.stops, so use it before stops are added or removed.
const PlanStop *NonSteppedPlanning::takeFixed(PlanItem &item, quint32 number, PlanWork &work)
{
    const auto fixed = std::find_if(work.stops.begin(), work.stops.end(), [&](const PlanStop &s) {
        return s.kind == item.kind && s.formerNumber == number && s.isOpen();
    });
    if (fixed == work.stops.end())
        return nullptr;
    item.changed = fixed->changed;
    item.before = fixed->before;
    item.earliest = fixed->earliest;
    item.latest = fixed->latest;
    // An empty or zero value in the stop means it has nothing to hand over, so the item keeps its
    // own.
    if (!fixed->control.isEmpty())
        item.control = fixed->control;
    if (fixed->report != 0)
        item.report = fixed->report;
    if (fixed->toolMovement != 0)
        item.toolMovement = fixed->toolMovement;
    fixed->number = number;
    return &*fixed;
}

// A kind without KalVyj keeps its date even on an exception day. An empty result means no free day
// was found, which the caller must handle.
std::optional<double> NonSteppedPlanning::freeDayOf(const MachineKind &row, double date,
                                                    const Calendar &calendar, const PlanWork &work)
{
    if (!work.kinds.value(row.kind).value(u"KalVyj"_s).toBool()
        || !CalendarSeries::isException(date, calendar.exceptions))
        return date;
    return CalendarSeries::freeDay(date, 0, row.lastDate, calendar.exceptions, takenBy(row, work));
}

NonSteppedPlanning::NonSteppedPlanning(core::data::DataModules &modules)
    : m_modules(modules)
{
}

void NonSteppedPlanning::PlanujDiagnostikyNew(const MachineSettings &machine, PlanWork &work)
{
    if (std::all_of(machine.diagnostics.begin(), machine.diagnostics.end(),
                    [](const DiagnosticSlot &slot) { return slot.kind.isEmpty(); })) {
        // With no slot in use the three counts are set to 0, so none from an earlier plan stays
        // behind.
        for (const char *count : {"PocPla1", "PocPla2", "PocPla3"})
            work.machineChanges.insert(QString::fromLatin1(count), 0);
        return;
    }
    // The machine's last diary reading (the highest reading number).
    core::data::TableDataset &diary = m_modules.get<core::modules::TDMplan>().fftDenikDg;
    if (!diary.isActive())
        diary.open();
    double last = 0;
    qint64 highest = -1;
    for (diary.first(); !diary.eof(); diary.next()) {
        // The reading number decides, not the date, and among equal numbers the later row wins: 3,
        // 7, 7 takes the day of the second 7. An empty diary leaves last at 0.
        if (const qint64 number = diary[u"PorOdectu"_s].value().toLongLong(); number >= highest) {
            highest = number;
            last = core::planitems::DayValue::fromVariant(diary[u"DatOdectu"_s].value());
        }
    }
    DiagnosticSlots::PlanujDiagnostikyNew(machine, last, work);
}

void NonSteppedPlanning::PlanujNestupnoviteNew(const MachineSettings &machine, PlanWork &work)
{
    // The same test as in plan, made first to spare the queries and cursor reads when no kind
    // would be planned. The two conditions have to stay in step.
    const bool any = std::any_of(machine.kinds.begin(), machine.kinds.end(), [](const auto &k) {
        return k.lastDate != 0 && k.type != u"Stupnovita"_s;
    });
    if (any)
        plan(machine, read(machine), work);
}

NonSteppedPlanning::Calendar NonSteppedPlanning::read(const MachineSettings &machine)
{
    Calendar calendar;
    const core::db::Connection &connection = m_modules.context().connection;
    const core::db::Dialect &dialect = connection.dialect();
    const QString kind = dialect.identifier(u"DruhUdrzby"_s);
    // Current and archived records are kept apart: repairAfter takes the higher of the two, while
    // other kinds look at the current ones alone.
    for (const auto &[table, highest] : {std::pair{u"Udrzby"_s, &calendar.performed},
                                         std::pair{u"UdrzbyA"_s, &calendar.archived}}) {
        const auto performed =
            connection.select(u"SELECT %1, MAX(%2) FROM %3 WHERE %4 = ? GROUP BY %1"_s.arg(
                                  kind, dialect.identifier(u"ProfPC"_s), dialect.identifier(table),
                                  dialect.identifier(u"EvidCisloStroje"_s)),
                              {machine.number});
        while (performed->next())
            highest->insert(performed->value(0).toString(),
                            quint32(performed->value(1).toLongLong()));
    }

    if (auto *calendarModule = m_modules.find<core::modules::TDM2>()) {
        // Read once and reused, so a day changed later in the run is not seen.
        if (!m_exceptions) {
            // Another session may have changed the days since the cursor read them.
            if (calendarModule->fftKalVyj.isActive())
                calendarModule->fftKalVyj.refresh();
            m_exceptions = ExceptionDays::read(calendarModule->fftKalVyj);
        }
        calendar.exceptions = *m_exceptions;
    }

    core::data::TableDataset &periods = m_modules.get<core::modules::TDMplan>().nxPlanOdstavLin;
    periods.setRange({machine.shutdownPoint}, {machine.shutdownPoint});
    if (!periods.isActive())
        periods.open();
    for (periods.first(); !periods.eof(); periods.next())
        calendar.shutdowns.push_back(
            {core::planitems::DayValue::fromVariant(periods[u"DatumOd"_s].value()),
             core::planitems::DayValue::fromVariant(periods[u"DatumDo"_s].value())});
    // The cursor is shared through the module; a range left on it would hide the periods of other
    // shutdown points from its next user.
    periods.cancelRange();

    core::data::TableDataset &states = m_modules.get<core::modules::TDMplan>().nxDGoStavy;
    if (!states.isActive())
        states.open();
    for (states.first(); !states.eof(); states.next())
        calendar.readings.insert(
            states[u"Diagnostika"_s].asString(),
            {states[u"StavDg"_s].asFloat(),
             core::planitems::DayValue::fromVariant(states[u"DatCasOdectu"_s].value())});
    return calendar;
}

// Collects the numbers in use for the kind and leaves the choice to RepairSequence. Performed 4
// and archived 6 pass on 6, and unskipped items 5 and 8 pass on 8; a kind with no record counts as
// 0. The repair rows of the kind are passed too, the row itself among them.
quint32 NonSteppedPlanning::repairAfter(const MachineKind &row,
                                        const std::vector<MachineKind> &rows,
                                        const Calendar &calendar, const PlanWork &work)
{
    quint32 performed =
        std::max(calendar.performed.value(row.kind), calendar.archived.value(row.kind));
    std::vector<core::planitems::RepairSequence::Row> others;
    for (const MachineKind &other : rows)
        if (other.kind == row.kind && other.type == repair)
            others.push_back({other.lastNumber, other.plannedCount});
    quint32 planned = 0;
    for (const auto *items : {&work.kept, &work.items})
        for (const PlanItem &i : *items)
            if (!i.skipped && i.kind == row.kind)
                planned = std::max(planned, i.number);
    return core::planitems::RepairSequence::after({row.lastNumber, row.plannedCount}, performed,
                                                  others, planned);
}

void NonSteppedPlanning::plan(const MachineSettings &machine, const Calendar &calendar,
                              PlanWork &work)
{
    // The rows as this run leaves them: a repair numbered here counts for the
    // next one of its kind.
    std::vector<MachineKind> rows = machine.kinds;
    for (size_t index = 0; index < machine.kinds.size(); ++index) {
        MachineKind &row = rows[index];
        if (row.lastDate == 0 || row.type == u"Stupnovita"_s)
            continue;
        QVariantMap changes;
        const auto performed = calendar.performed.constFind(row.kind);
        // Outside repairs the performed record overrides the stored number in both directions: a
        // stored 5 becomes 7 or 3 if that is the highest performed. Without a record it stays.
        if (row.type != repair) {
            if (performed != calendar.performed.constEnd() && *performed != row.lastNumber) {
                row.lastNumber = *performed;
                changes.insert(u"PoslPC"_s, qint64(row.lastNumber));
            }
        } else if (const quint32 after = repairAfter(row, rows, calendar, work);
                   after != row.lastNumber) {
            row.lastNumber = after;
            changes.insert(u"PoslPC"_s, qint64(row.lastNumber));
        }
        // The number must be settled before this point, since the series count on from it. A row
        // with another control gets no items, but a changed number is still recorded.
        if (row.control == u"KAL"_s) {
            calendarSeries(row, row.lastNumber, calendar, work);
        } else if (row.control == u"DG"_s || row.control == u"DGK"_s) {
            const DiagnosticsSeries::Result result =
                DiagnosticsSeries::plan(machine, row, calendar, work);
            if (result.dailyIncrease)
                changes.insert(u"PrDenNapoc"_s, *result.dailyIncrease);
            if (result.count > maxCount)
                work.log.append(tr("Více než %1 položek údržby - %2: %3 [%4]")
                                    .arg(maxCount)
                                    .arg(work.machine, work.machineName, row.kind));
            changes.insert(u"PocPlan"_s, std::min(result.count, maxCount));
        }
        // A repair counts as one planned item, replacing a count from the diagnostics branch. The
        // row is updated too, so that repairAfter sees it for the next repair of the kind.
        if (row.type == repair) {
            row.plannedCount = 1;
            changes.insert(u"PocPlan"_s, 1);
        }
        // The index is the row's place in machine.kinds, so rows that are passed over must still
        // be counted.
        if (!changes.isEmpty())
            work.kindChanges[index].insert(changes);
    }
}

void NonSteppedPlanning::alignToShutdowns(PlanItem &item, int days, int durationMinutes,
                                          const std::vector<Shutdown> &shutdowns,
                                          const PlanWork &work, bool calendarItem)
{
    for (const Shutdown &period : shutdowns) {
        // The window is built from item.planned for each period in turn, so a move made for one
        // period affects the test of the next. A result of 0 or less means the period does not
        // apply.
        const double start = core::planitems::PlanDates::PrunikIntervalu(
            1, period.from, period.to, item.planned - days, item.planned + days);
        if (start <= 0)
            continue;
        work.plan(item, std::floor(start));
        // When the period's own beginning is the start, the item takes its exact time as well.
        // Minutes become a fraction of a day: 90 / 1440 adds 0.0625.
        if (calendarItem && start == period.from) {
            item.start = period.from;
            item.finish = period.from + durationMinutes / 1440.0;
        }
    }
}

void NonSteppedPlanning::calendarSeries(const MachineKind &row, quint32 number,
                                        const Calendar &calendar, PlanWork &work)
{
    const QVariantMap kind = work.kinds.value(row.kind);
    CalendarSeries::Step step;
    step.frequency = kind.value(u"Frekvence"_s).toString();
    // A negative interval would wrap to a huge unsigned number, so it is raised to 0 first.
    step.interval = quint32(std::max(row.interval, 0));
    step.hours = core::planitems::DayValue::fromTime(kind.value(u"NapocHod"_s));
    step.planByCip = work.settings.planByCip;
    // Decided once from the last performed day; later dates in the series do not alter it.
    step.monthEnd = CalendarSeries::endOfMonth(row.lastDate);
    const bool isRepair = row.type == repair;
    const bool byInterval = CalendarSeries::byInterval(step.frequency);
    // A series by interval has nothing to advance by when the interval is 0. A repair is let
    // through because it makes one pass at most.
    if (byInterval && step.interval == 0 && !isRepair) {
        work.log.append(tr("Nulový interval údržby - %1: %2 [%3]")
                            .arg(work.machine, work.machineName, row.kind));
        return;
    }
    const bool exceptions = kind.value(u"KalVyj"_s).toBool();
    const bool shutdowns =
        work.settings.planShutdowns && kind.value(u"JePlanOdstavek"_s).toBool() && !isRepair;
    const int duration = kind.value(u"TrvaniMin"_s).toInt();
    const auto taken = [&work, &row](double day) {
        for (const auto *items : {&work.kept, &work.items})
            for (const PlanItem &i : *items)
                if (!i.skipped && i.kind == row.kind && i.planned == day)
                    return true;
        return false;
    };

    // The horizon is tested after an item is made, so the series ends with the first item beyond
    // it. If next steps by 30 days from day 100 and the horizon is 150, items fall on 130 and 160.
    double cursor = row.lastDate;
    quint32 p = number;
    int passes = 0;
    do {
        // Counts passes and not items, so occurrences skipped for want of a free day also use up
        // the limit.
        if (++passes > maxItems) {
            work.log.append(tr("Plánování údržby přerušeno po %1 položkách - %2: %3 [%4]")
                                .arg(maxItems)
                                .arg(work.machine, work.machineName, row.kind));
            break;
        }
        const double due = CalendarSeries::next(step, cursor);
        double date = due;
        if (exceptions && CalendarSeries::isException(due, calendar.exceptions)) {
            const auto free = CalendarSeries::freeDay(due, step.interval, row.lastDate,
                                                      calendar.exceptions, taken);
            if (!free) {
                // The occurrence is skipped; the series counts on from it.
                cursor = due;
                if (isRepair)
                    break;
                // In a do-while this goes to the horizon test, so a run of skipped occurrences
                // still ends. No number is used up, as p is not raised.
                continue;
            }
            date = *free;
        }
        PlanItem item = work.newItem(row.kind, isRepair ? repair : u"Nestupnovita"_s);
        // Date and bounds are set before takeFixed, which replaces the bounds when a stop holds
        // the next number.
        item.date = date;
        item.earliest = date - row.toleranceEarlier;
        item.latest = date + row.toleranceLater;
        item.report = row.report;
        item.toolMovement = row.toolMovement;
        // A date moved off an exception day becomes the base of the next one. With a stop, a
        // series by interval counts on from the changed day instead: an item of day 130 changed to
        // 135 makes 135 the base.
        cursor = date;
        if (const PlanStop *fixed = takeFixed(item, p + 1, work); fixed && byInterval)
            cursor = fixed->changed;
        work.plan(item, item.changed != 0 ? item.changed : item.date);
        work.number(item, p + 1);
        ++p;
        // The alignment moves the item alone; cursor keeps its day, so the shift is not passed on
        // to later items.
        if (shutdowns)
            alignToShutdowns(item, row.toleranceEarlier, duration, calendar.shutdowns, work);
        work.items.push_back(std::move(item));
        if (isRepair)
            break;
    } while (cursor <= work.settings.horizon());
}

} // namespace maintenance::planning
