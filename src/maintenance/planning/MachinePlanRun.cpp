/*
 * Replans one machine by reading its settings, old plan rows and stops into a PlanWork, letting
 * the planners change that in memory, and writing the result back at the end. runOne() finds the
 * machine, opens the save scope, runs the check and calls PlanujStrojNew(), which depends on
 * fftStroje standing on the machine throughout. The order of its steps matters: the stops are
 * drawn from the old plan before takeOldPlan() deletes it, the kinds are read before a start time
 * is asked for, and the marking of the next rows follows writeBack().
 */
#include "maintenance/planning/MachinePlanRun.h"

#include "core/data/DataContext.h"
#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/data/SqlRowBatch.h"
#include "core/data/TableWrites.h"
#include "core/db/Connection.h"
#include "core/db/Dialect.h"
#include "core/db/ResultRows.h"
#include "core/db/SaveScope.h"
#include "core/log/VypisLog.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMplan.h"
#include "core/modules/tdm2/CursorUse.h"
#include "core/planitems/DayValue.h"
#include "core/planitems/PlanItemRules.h"
#include "core/schema/tables/IndexKeys.h"
#include "core/schema/tables/SchemaTables.h"
#include "maintenance/planning/FurtherSeriesPlanning.h"
#include "maintenance/planning/MachineRows.h"
#include "maintenance/planning/NextRowMarking.h"
#include "maintenance/planning/NonSteppedPlanning.h"
#include "maintenance/planning/PlanItemWriter.h"
#include "maintenance/planning/PlanSnapshots.h"
#include "maintenance/planning/PreliminaryDiagnostics.h"
#include "maintenance/planning/SteppedLevelLoop.h"
#include "maintenance/planning/VinsleyPlan.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;
using core::data::Dataset;
using core::data::TableDataset;
using core::planitems::PlanItemRules;

namespace maintenance::planning {

namespace {

const QString job = u"Zakazka"_s;
const QString deployment = u"Nasazovani"_s;

using core::modules::tdm2::ensureOpen;

// Copies the current row by field name, so that the values outlive the cursor's next move.
QVariantMap rowValues(const Dataset &row)
{
    QVariantMap values;
    for (int i = 0; i < row.fieldCount(); ++i)
        values.insert(row.fieldAt(i).name(), row.fieldAt(i).value());
    return values;
}

// The machine condition on a plan cursor for the run, the cursor's own
// filter put back afterwards, also when the run fails.
class MachineFilter
{
public:
    // The initialisers record the cursor's state before the body changes any of it. The condition
    // is set before ensureOpen(), so a closed cursor opens with it already in force.
    MachineFilter(TableDataset &cursor, std::shared_ptr<const core::data::FilterExpression> rows)
        : m_cursor(cursor)
        , m_text(cursor.filterText())
        , m_filtered(cursor.isFiltered())
        , m_required(cursor.requiredCondition())
        , m_wasOpen(cursor.isActive())
    {
        // A filter text left in place would narrow the rows further and hide part of the machine's
        // plan from the run.
        if (!m_text.isEmpty())
            cursor.setFilterText({});
        cursor.setRequiredCondition(std::move(rows));
        cursor.setFiltered(true);
        ensureOpen(cursor);
    }
    ~MachineFilter()
    {
        // The destructor also runs while an exception from the run unwinds, and a second one
        // leaving it would end the program.
        try {
            if (m_cursor.isEditing())
                m_cursor.cancel();
            // A cursor the run opened closes as it was: reading the whole plan
            // again would serve no one (the next machine filters it anew).
            if (!m_wasOpen)
                m_cursor.close();
            // An unfiltered cursor reads once, when the filter goes: the
            // condition and text put back under it change nothing it reads.
            if (!m_filtered)
                m_cursor.setFiltered(false);
            m_cursor.setRequiredCondition(m_required);
            if (m_cursor.filterText() != m_text)
                m_cursor.setFilterText(m_text);
            m_cursor.setFiltered(m_filtered);
        } catch (...) {
            // A cursor that cannot read again keeps its state until its next use.
        }
    }
    // A copy would put the cursor's state back a second time.
    MachineFilter(const MachineFilter &) = delete;
    MachineFilter &operator=(const MachineFilter &) = delete;

private:
    TableDataset &m_cursor;
    QString m_text;
    bool m_filtered;
    std::shared_ptr<const core::data::FilterExpression> m_required;
    // Taken before the constructor opens the cursor; read later it would always be true.
    bool m_wasOpen;
};

// Statements run on the connection go past the cursors, so each of them here is followed by an
// announcement for its table.
void announce(const core::db::Connection &connection, const QString &table)
{
    core::data::TableWrites::of(connection, table).announce(nullptr);
}

// The machine's new plan rows get the automatic numbers the table's trigger
// would give them one by one, in their order, from the run's block of the
// counter (CounterBlock: on PostgreSQL each number the trigger took was an
// update of the counter's row, and inside the total run's one transaction
// every update lengthened what the next look-up of the row walks).
void numberRows(core::schema::CounterBlock &numbers, std::vector<core::data::SqlRow> &rows)
{
    const core::schema::TableDef *table = core::schema::findTable(u"Plan"_s);
    const core::schema::FieldDef *autoInc = table ? table->autoIncField() : nullptr;
    if (!autoInc)
        return;
    const QString &number = autoInc->name;
    // All or nothing: a single row that already carries the number column leaves the whole batch
    // as it is, so given and counted numbers never mix in it.
    if (rows.empty() || std::any_of(rows.begin(), rows.end(), [&number](const auto &row) {
            return std::any_of(row.columns().begin(), row.columns().end(),
                               [&number](const auto &column) { return column.first == number; });
        }))
        return;
    // When the block gives no number the rows go in without one and the numbering is left to the
    // table's trigger. With a first number of 501, three rows get 501, 502 and 503.
    const std::optional<qint64> first = numbers.take(qint64(rows.size()));
    if (!first)
        return;
    qint64 next = *first;
    for (core::data::SqlRow &row : rows)
        row.set(number, QVariant(next++));
}

// A new plan row's worker figures as the roll-up writes them for a row
// without workers, where the row has none.
void withoutWorkers(core::data::SqlRow &row)
{
    // Only a missing column is added. A column that is present keeps its value, even an empty one,
    // because the test looks at names alone.
    const std::pair<QString, QVariant> figures[] = {{u"SumaClovHod"_s, 0.0}, {u"PocPrac"_s, 0}};
    for (const auto &[name, value] : figures)
        if (std::none_of(row.columns().begin(), row.columns().end(),
                         [&name](const auto &column) { return column.first == name; }))
            row.set(name, value);
}

} // namespace

// m_nonStepped reads m_ownPlanners, so the header must keep declaring m_ownPlanners first: members
// are initialised in declaration order. Planners passed in are not owned and have to outlive this
// object.
MachinePlanRun::MachinePlanRun(core::data::DataModules &modules, NonSteppedPlanners *nonStepped)
    : m_modules(modules)
    , m_ownPlanners(nonStepped ? nullptr : std::make_unique<NonSteppedPlanning>(modules))
    , m_nonStepped(nonStepped ? nonStepped : m_ownPlanners.get())
    , m_steps(modules)
    , m_numbers(modules.context().connection, u"Plan"_s)
{
}

// Defined here because the header only forward-declares NonSteppedPlanners, and the unique_ptr
// needs the complete type to delete it.
MachinePlanRun::~MachinePlanRun() = default;

bool MachinePlanRun::runOne(const QString &machine)
{
    auto &plan = m_modules.get<core::modules::TDMplan>();
    TableDataset &machines = plan.fftStroje;
    if (machines.isActive())
        machines.refresh(); // the machine as it is stored now
    else
        machines.open();
    // The second comparison demands the exact number, whatever looser match locate() may have
    // accepted. A machine not found returns before the save scope opens, so there is nothing to
    // undo.
    if (!machines.locate(u"EvidCislo"_s, {machine})
        || machines[u"EvidCislo"_s].asString() != machine) {
        // Clears the verdict of the run before, whose information line or flag would otherwise
        // show up under this machine.
        m_verdict = {};
        m_verdict.ok = false;
        m_verdict.message = tr("Stroj nenalezen!") + u' ' + machine;
        writeLog({m_verdict.message});
        return false;
    }
    // The callback puts the object and the cursors back in step with the database after an undo.
    // The numbers still held in the block came from a counter update that is undone too, so using
    // them later could give a number twice. The flag is reset here because an exception skips the
    // reset after PlanujStrojNew().
    core::db::SaveScope scope(m_modules.context().connection, [this, &plan] {
        m_refusalLogged = false;
        m_numbers.forget();
        // What the cursors read inside the undone writes is gone.
        for (TableDataset *cursor : {&plan.fftStroje, &plan.fftPlan, &plan.RVplan,
                                     &plan.fftPlanDetail, &plan.fftZarazky, &plan.fftStrojeProf})
            if (cursor->isActive())
                cursor->refresh();
    });
    m_verdict = m_steps.KontrStrojNew();
    // The check has named a refused machine in the log already.
    m_refusalLogged = !m_verdict.ok;
    // Called for a refused machine as well; it tests JeOK on the machine's row itself and returns
    // early. The commit below then still happens, so anything the check wrote stays, and only an
    // exception undoes it.
    PlanujStrojNew();
    m_refusalLogged = false;
    scope.commit();
    return m_verdict.ok;
}

// Read anew for each machine, so a parameter changed between two machines of a longer run counts
// from the next one on.
PlanWork::Settings MachinePlanRun::settings()
{
    TableDataset &params = m_modules.get<core::modules::TDM>().fftParam;
    ensureOpen(params);
    params.refresh();
    PlanWork::Settings s;
    // The floor drops the time of day: a day value of 45000.75 becomes 45000. Without a parameter
    // row the other settings keep their defaults.
    s.today = std::floor(core::planitems::DayValue::fromDateTime(m_modules.context().now()));
    if (params.isEmpty())
        return s;
    s.horizonDays = params[u"PlanovatDnu"_s].asInt();
    s.planByCip = params[u"JePlanDleCIP"_s].asBool();
    s.planShutdowns = params[u"JePlanOdstavek"_s].asBool();
    s.showName = params[u"IsPlanNazev"_s].asBool();
    return s;
}

// Without a listing in the context the lines are dropped silently.
void MachinePlanRun::writeLog(const QStringList &lines)
{
    if (core::log::VypisLog *listing = m_modules.context().listing)
        for (const QString &line : lines)
            listing->append(line);
}

// Depends on readKinds() having filled work.kinds. A kind that is not there gives an invalid value
// to convert, and the look-up adds no entry.
double MachinePlanRun::startTime(const PlanWork &work, const QString &kind) const
{
    return core::planitems::DayValue::fromTime(work.kinds.value(kind).value(u"NapocHod"_s));
}

// Loads the record of every kind the machine names, in its own series, further series, non-stepped
// kinds and diagnostic slots, so that the planners need no cursor for them.
void MachinePlanRun::readKinds(PlanWork &work, const MachineSettings &machine)
{
    QStringList names;
    // The lambda lists the own series and the further ones as pointers, so one loop covers both
    // without copying. They point into machine, which outlives the loop.
    for (const StepSeries *series : [&] {
             std::vector<const StepSeries *> all{&machine.own};
             for (const StepSeries &s : machine.further)
                 all.push_back(&s);
             return all;
         }())
        for (const StepLevel &level : series->levels)
            names.append(level.kind);
    for (const MachineKind &kind : machine.kinds)
        names.append(kind.kind);
    for (const DiagnosticSlot &slot : machine.diagnostics)
        names.append(slot.kind);
    TableDataset &kinds = m_modules.get<core::modules::TDMplan>().fftStupneUdrzby;
    ensureOpen(kinds);
    for (const QString &name : names) {
        if (name.isEmpty() || work.kinds.contains(name))
            continue;
        // A kind without a record is stored as an empty map, so that its name counts as known and
        // is not looked up again.
        work.kinds.insert(name, kinds.findKey({name}) ? rowValues(kinds) : QVariantMap());
    }
}

// Saves what has to survive from the old plan and then deletes the generated rows. It needs
// fftPlan already limited to the machine, since the loop takes every row the cursor shows.
void MachinePlanRun::takeOldPlan(PlanWork &work)
{
    auto &plan = m_modules.get<core::modules::TDMplan>();
    TableDataset &rows = plan.fftPlan;
    core::data::MemDataset &saved = plan.RxMemPlan;
    ensureOpen(saved);
    while (!saved.isEmpty()) {
        saved.first();
        saved.remove();
    }
    const bool cip = work.settings.planByCip;
    for (rows.first(); !rows.eof(); rows.next()) {
        const PlanItem old = PlanSnapshots::item(rows);
        // Only rows with a start carry scheduler data worth saving. It goes into work.saved for
        // the planners and, in the same values, into RxMemPlan.
        if (old.start > 0) {
            PlanItemDerivation::SavedEvent event;
            event.eventType = old.eventType;
            event.labelColour = old.labelColour;
            event.message = old.message;
            // Null and empty text both become an invalid value, so later code has one form of "no
            // priority" to deal with.
            event.prior = rows[u"Prior"_s].isNull() || rows[u"Prior"_s].asString().isEmpty()
                ? QVariant()
                : rows[u"Prior"_s].value();
            event.uisTiskPP = rows[u"UisTiskPP"_s].value();
            // The changed date wins over the planned one: planned 45010 and changed 45012 give
            // 45012, while a changed date of 0 gives 45010.
            event.reference = old.changed > 0 ? old.changed : old.planned;
            // When planning by CIP the old options and times are not carried over; the event keeps
            // its defaults for them, and those go into the memory table too.
            if (!cip) {
                event.options = old.options;
                event.start = old.start;
                event.finish = old.finish;
            }
            work.saved.insert(PlanWork::savedKey(old.kind, old.number), event);
            saved.append();
            saved[u"EvidCisloStroje"_s] = old.machine;
            saved[u"DruhUdrzby"_s] = old.kind;
            saved[u"PC"_s] = qint64(old.number);
            saved[u"DatumRef"_s] = core::planitems::DayValue::toVariant(event.reference);
            saved[u"EventType"_s] = event.eventType;
            saved[u"LabelColor"_s] = event.labelColour;
            saved[u"Message"_s] = event.message;
            saved[u"Prior"_s] = event.prior;
            saved[u"UisTiskPP"_s] = event.uisTiskPP;
            saved[u"Options"_s] = event.options;
            saved[u"DatumStart"_s] = core::planitems::DayValue::toVariant(event.start);
            saved[u"DatumFinish"_s] = core::planitems::DayValue::toVariant(event.finish);
            saved.post();
        }
        // The counterpart of the DELETE below: the two types kept here are the two it spares. A
        // change to one needs the same change to the other, or a row would be both kept and
        // deleted, or neither.
        if (old.kindType == job || old.kindType == deployment)
            work.kept.push_back(old);
    }
    // The generated rows go in one statement.
    const core::db::Connection &connection = m_modules.context().connection;
    const core::db::Dialect &dialect = connection.dialect();
    const QString type = dialect.identifier(u"TypUdr"_s);
    // The IS NULL branch is needed because NOT IN yields unknown for a null type, and such rows
    // would stay behind. The loop above must be finished by now, as it reads the rows that go
    // here. %4 is the collation of the machine column's key and belongs right after that column.
    connection.exec(u"DELETE FROM %1 WHERE %2%4 = ? AND (%3 IS NULL OR %3 NOT IN (?, ?))"_s.arg(
                        dialect.identifier(u"Plan"_s), dialect.identifier(u"EvidCisloStroje"_s),
                        type, core::schema::keyCollation(u"Plan"_s, u"byEvidCisloStrojeAsc"_s)),
                    {work.machine, job, deployment});
    announce(connection, u"Plan"_s);
}

// Lists the occurrences that have professions, workers or material planned, so that these can
// follow when an occurrence gets another number. Without a stop that came from a former occurrence
// nothing can move, and the three queries are saved.
void MachinePlanRun::loadResources(PlanWork &work)
{
    if (std::none_of(work.stops.begin(), work.stops.end(),
                     [](const PlanStop &s) { return s.formerNumber != 0; }))
        return;
    const core::db::Connection &connection = m_modules.context().connection;
    const core::db::Dialect &dialect = connection.dialect();
    const std::pair<ResourceRow::Table, QString> tables[] = {
        {ResourceRow::Table::Professions, u"PlanProfs"_s},
        {ResourceRow::Table::Workers, u"PlanPrac"_s},
        {ResourceRow::Table::Material, u"PlanMat"_s}};
    for (const auto &[table, name] : tables) {
        // DISTINCT gives one entry per kind and occurrence, however many workers or materials hang
        // on it; the later UPDATE moves all of them together.
        const auto rows =
            connection.select(u"SELECT DISTINCT %1, %2 FROM %3 WHERE %4%5 = ?"_s.arg(
                                  dialect.identifier(u"IDprof"_s), dialect.identifier(u"ProfPC"_s),
                                  dialect.identifier(name), dialect.identifier(u"IDstroje"_s),
                                  core::schema::keyCollation(name, u"byDefault"_s)),
                              {work.machine});
        while (rows->next()) {
            ResourceRow row;
            row.table = table;
            row.machine = work.machine;
            row.kind = rows->value(0).toString();
            row.number = rows->value(1).toLongLong();
            // The old number is kept under ProfPC while row.number is free to change during
            // planning. writeBack() compares the two to see what moved.
            row.values.insert(u"ProfPC"_s, row.number);
            work.resources.push_back(row);
        }
    }
}

// Gathers the input of the preliminary diagnostics from the cursors: the machine's kinds, the
// readings per diagnostic and, if shutdowns are planned, the shutdown periods. The calculation
// itself puts its results into work.
void MachinePlanRun::planPreliminary(PlanWork &work)
{
    auto &plan = m_modules.get<core::modules::TDMplan>();
    TableDataset &kinds = plan.fftStrojeProf;
    ensureOpen(kinds);
    PreliminaryDiagnostics::Input input;
    bool any = false;
    for (kinds.first(); !kinds.eof(); kinds.next()) {
        PreliminaryDiagnostics::Kind k;
        k.kind = kinds[u"IDstupneU"_s].asString();
        k.linkedKind = kinds[u"SpojenyDruhUdrzbyCalc"_s].asString();
        k.control = kinds[u"RidU"_s].asString();
        k.diagnostic = kinds[u"Diagnostika"_s].asString();
        k.type = kinds[u"TypUdr"_s].asString();
        k.lastDate = core::planitems::DayValue::fromVariant(kinds[u"PoslUdrzba"_s].value());
        k.lastState = kinds[u"PoslStavDg"_s].asFloat();
        k.lastNumber = quint32(kinds[u"PoslPC"_s].value().toLongLong());
        k.period = kinds[u"PerDg"_s].asFloat();
        k.tolerance = kinds[u"TolDg"_s].asFloat();
        k.daysPerPeriod = kinds[u"DnuPerDg"_s].asInt();
        k.dailyIncrease = kinds[u"PrDenNapoc"_s].asFloat();
        k.toleranceDays = kinds[u"Te"_s].asInt();
        k.report = quint32(kinds[u"PorHlas"_s].value().toLongLong());
        k.toolMovement = quint32(kinds[u"PorPoh"_s].value().toLongLong());
        k.limit = kinds[u"JeLimitLookUp"_s].asBool();
        k.byShutdowns = kinds[u"JePlanOdstavkyLookUp"_s].asBool();
        // Every kind goes into the list, whatever its control, so the list follows the cursor row
        // by row. Only if none is DGP does the method stop before the readings are read.
        any = any || k.control == u"DGP"_s;
        input.kinds.push_back(k);
    }
    if (!any)
        return;
    input.lastReading =
        core::planitems::DayValue::fromVariant(plan.fftStroje[u"DatCasOdectu"_s].value());
    TableDataset &states = plan.nxDGoStavy;
    TableDataset &readings = plan.nxDGoOdecty;
    ensureOpen(states);
    ensureOpen(readings);
    for (states.first(); !states.eof(); states.next()) {
        // The subscript creates the list, so a diagnostic without readings still has an empty one.
        // The inner loop relies on nxDGoOdecty showing the readings of the state row the outer
        // cursor stands on.
        std::vector<PreliminaryDiagnostics::Reading> &list =
            input.readings[states[u"Diagnostika"_s].asString()];
        for (readings.first(); !readings.eof(); readings.next())
            list.push_back(
                {core::planitems::DayValue::fromVariant(readings[u"DatOdectu"_s].value()),
                 readings[u"DavkaDg"_s].asFloat()});
    }
    if (work.settings.planShutdowns) {
        TableDataset &periods = plan.nxPlanOdstavLin;
        const QString point = plan.fftStroje[u"BodOdstavky"_s].asString();
        // Both ends of the range are the machine's shutdown point, which leaves just its periods.
        // The range is cancelled after the loop so that the next user of the cursor sees all rows.
        periods.setRange({point}, {point});
        ensureOpen(periods);
        for (periods.first(); !periods.eof(); periods.next())
            input.shutdowns.push_back(
                {core::planitems::DayValue::fromVariant(periods[u"DatumOd"_s].value()),
                 core::planitems::DayValue::fromVariant(periods[u"DatumDo"_s].value())});
        periods.cancelRange();
    }
    PreliminaryDiagnostics::PlanujPredbezneDiagnostiky(input, work);
}

// Writes everything the planners left in work: the new plan rows first, then the changes to the
// kinds and the machine, the renumbered resources, the stops and the log lines. The log comes
// last, so a write that fails leaves no lines of this plan in the listing.
void MachinePlanRun::writeBack(PlanWork &work)
{
    auto &plan = m_modules.get<core::modules::TDMplan>();
    core::db::Connection &connection = m_modules.context().connection;
    // Each row is filled through its cursor, whose row rules complete it, and
    // taken as the cursor's post would insert it; the rows then go in as few
    // statements, in the items' order (the automatic number follows it).
    // Nothing writes the maintenance kinds or the parameters meanwhile: the
    // rows' rules read each once.
    std::vector<core::data::SqlRow> filled;
    filled.reserve(work.items.size());
    {
        const core::modules::plan::HeldReads::Hold held(plan.heldReads);
        for (const PlanItem &item : work.items) {
            // Skipped items are filled through RVplan and the others through fftPlan, so each gets
            // the row rules of its own cursor. appendedRow() takes the values and cancel() drops
            // the pending row, so the cursor itself inserts nothing.
            TableDataset &cursor = item.skipped ? plan.RVplan : plan.fftPlan;
            PlanItemWriter::fill(cursor, item);
            filled.push_back(cursor.appendedRow());
            cursor.cancel();
        }
    }
    // Has to come after the filling and before the rows are moved into the batch, which leaves the
    // entries of filled empty.
    numberRows(m_numbers, filled);
    if (m_rollUpFollows)
        for (core::data::SqlRow &row : filled)
            withoutWorkers(row);
    core::data::SqlRowBatch rows;
    for (core::data::SqlRow &row : filled)
        rows.insert(std::move(row));
    rows.write(connection);
    announce(connection, u"Plan"_s);

    TableDataset &kinds = plan.fftStrojeProf;
    if (!work.kindChanges.empty()) {
        size_t index = 0;
        // kindChanges is keyed by the row's position in this cursor, so the index must also
        // advance over unchanged rows; continue still runs the loop's increment. The cursor has to
        // show the rows in the order the planners counted them.
        for (kinds.first(); !kinds.eof(); kinds.next(), ++index) {
            const auto changes = work.kindChanges.find(index);
            if (changes == work.kindChanges.end())
                continue;
            kinds.edit();
            for (auto it = changes->second.cbegin(); it != changes->second.cend(); ++it)
                kinds[it.key()] = it.value();
            kinds.post();
        }
    }
    if (!work.machineChanges.isEmpty()) {
        TableDataset &machine = plan.fftStroje;
        machine.edit();
        for (auto it = work.machineChanges.cbegin(); it != work.machineChanges.cend(); ++it)
            machine[it.key()] = it.value();
        machine.post();
    }

    // Kept resources follow their occurrence's new number, highest first so
    // that two occurrences never meet.
    std::vector<const ResourceRow *> moved;
    for (const ResourceRow &row : work.resources)
        if (row.number != row.values.value(u"ProfPC"_s).toLongLong())
            moved.push_back(&row);
    // With occurrences 1 and 2 becoming 2 and 3, 2 goes to 3 first and then 1 to 2. The other way
    // round, the rows of 1 would join those of 2 and both would end up at 3.
    std::sort(moved.begin(), moved.end(), [](const ResourceRow *a, const ResourceRow *b) {
        return a->values.value(u"ProfPC"_s).toLongLong()
            > b->values.value(u"ProfPC"_s).toLongLong();
    });
    const core::db::Dialect &dialect = connection.dialect();
    for (const ResourceRow *row : moved) {
        const QString table = row->table == ResourceRow::Table::Professions ? u"PlanProfs"_s
            : row->table == ResourceRow::Table::Workers                     ? u"PlanPrac"_s
                                                                            : u"PlanMat"_s;
        const QString number = dialect.identifier(u"ProfPC"_s);
        // %2 is the number column, set to the new number and matched against the old one, hence
        // the first and the last value. %5 and %6 are the collations of the key's first and second
        // column.
        connection.exec(
            u"UPDATE %1 SET %2 = ? WHERE %3%5 = ? AND %4%6 = ? AND %2 = ?"_s.arg(
                dialect.identifier(table), number, dialect.identifier(u"IDstroje"_s),
                dialect.identifier(u"IDprof"_s), core::schema::keyCollation(table, u"byDefault"_s),
                core::schema::keyCollation(table, u"byDefault"_s, 1)),
            {row->number, row->machine, row->kind, row->values.value(u"ProfPC"_s).toLongLong()});
        announce(connection, table);
    }

    PlanSnapshots::appendStops(plan.fftZarazky, work.stops);
    writeLog(work.log);
}

void MachinePlanRun::PlanujStrojNew()
{
    auto &plan = m_modules.get<core::modules::TDMplan>();
    TableDataset &machine = plan.fftStroje;
    const MachineSettings settings = PlanSnapshots::machine(
        machine, plan.fftStrojeProf, m_modules.get<core::modules::TDM>().nxStrojeRadyStup);
    // A refused machine returns before anything is deleted, so its old plan stays. The line is
    // logged only if the caller has not named the machine already.
    if (!machine[u"JeOK"_s].asBool()) {
        if (!m_refusalLogged)
            writeLog({tr("Stroj nebyl plánován (chybně zadaná údržba) - %1: %2")
                          .arg(settings.number, settings.name)});
        return;
    }
    PlanWork work;
    // this-> is needed because the local settings, the machine's, hides the method of the same
    // name.
    work.settings = this->settings();
    work.machine = settings.number;
    work.machineName = settings.name;
    for (const QString &name : PlanItemRules::machineCopies() + PlanItemRules::machineLocation())
        work.machineCopies.insert(name, machine[name].value());

    const core::db::Connection &connection = m_modules.context().connection;
    // Stops live for one run.
    connection.exec(u"DELETE FROM %1"_s.arg(connection.dialect().identifier(u"Zarazky"_s)));
    announce(connection, u"Zarazky"_s);
    ensureOpen(plan.fftZarazky);
    plan.fftZarazky.refresh();

    const auto rows = std::make_shared<MachineRows>(connection.dialect(), settings.number);
    // Both cursors share one condition. The filters last until the method returns, so the marking
    // and the plan variant at the end still run with these cursors limited to the machine.
    const MachineFilter planFilter(plan.fftPlan, rows);
    const MachineFilter skippedFilter(plan.RVplan, rows);
    // Must run before takeOldPlan(), which removes the rows the stops are drawn from. The stops
    // are then copied into work, where the planners change them.
    m_steps.NaplnZarazkyzPlanNew();
    work.stops = PlanSnapshots::stops(plan.fftZarazky);
    takeOldPlan(work);
    // A machine without maintenance skips the planners but not the rest: its generated rows are
    // gone by now, and writeBack() still puts the stops back.
    if (!m_steps.JeBezUdrzby()) {
        readKinds(work, settings);
        loadResources(work);
        const auto times = [&work, this](const QString &kind) { return startTime(work, kind); };
        // Testing level 1 is enough: MachinePlanCheck refuses a series in which a higher level has
        // a date and level 1 has none.
        if (settings.own.levels[0].lastDate != 0)
            SteppedLevelLoop(settings.own, FurtherSeriesPlanning::startTimes(settings.own, times),
                             work)
                .run();
        if (!settings.further.empty())
            FurtherSeriesPlanning::PlanujStrojDalsiRady(settings, times, work);
        // These planners work on the same PlanWork after the stepped series, so the items and
        // stops left by the series are there for them to see.
        m_nonStepped->PlanujDiagnostikyNew(settings, work);
        m_nonStepped->PlanujNestupnoviteNew(settings, work);
        planPreliminary(work);
    }
    // The stops go back whole: the table holds what the run left.
    connection.exec(u"DELETE FROM %1"_s.arg(connection.dialect().identifier(u"Zarazky"_s)));
    announce(connection, u"Zarazky"_s);
    plan.fftZarazky.refresh();
    writeBack(work);
    if (m_steps.JeBezUdrzby())
        return;
    // Works on the stored plan, not on work, and so has to follow writeBack(). The plan variant
    // comes after it and depends on the AdrKod parameter; without a parameter row it is left out.
    NextRowMarking::OznacJeKzapisu(m_modules, settings.number);
    TableDataset &params = m_modules.get<core::modules::TDM>().fftParam;
    if (!params.isEmpty()
        && VinsleyPlan::appliesTo(m_modules.context().registry, params[u"AdrKod"_s].asString()))
        VinsleyPlan::run(m_modules, settings.number);
}

} // namespace maintenance::planning
