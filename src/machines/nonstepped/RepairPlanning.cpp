/*
 * Puts one repair row into the plan inside a single save scope. OpravaDoPlanu drives the private
 * steps in a fixed order: rows are locked before the number is counted, the number is stored on
 * the repair row before the plan row takes the next one, and the resources are copied once that
 * plan row is posted. The steps share the plan cursor of TDM and its connection, so their SQL runs
 * in the scope's transaction. The cursors showing the plan are refreshed after the commit.
 * PoradiOpravy and kindPlanned only read.
 */
#include "machines/nonstepped/RepairPlanning.h"

#include "core/app/Prompt.h"
#include "core/data/AfterRollback.h"
#include "core/data/DataModules.h"
#include "core/data/Dataset.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/Dialect.h"
#include "core/db/ResultRows.h"
#include "core/db/SaveScope.h"
#include "core/services/MaintenanceRecordNumber.h"
#include "core/modules/TDM.h"
#include "core/schema/tables/IndexKeys.h"
#include "core/planitems/PlanItemRules.h"
#include "machines/KindResourcesToPlan.h"
#include "machines/PerformedSteps.h"
#include "core/planitems/DayValue.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace machines::nonstepped {

namespace {

using core::planitems::DayValue;
using core::planitems::RepairSequence;

const QString repairType = u"Oprava"_s;
const QString calendar = u"KAL"_s;
const QString planIndex = u"byEC&DruhUdrzby&Datum"_s;

// Expects three bound values in this order: machine, kind, false. A row whose JeVynech is null
// counts as not skipped, like one holding false. A caller may add further conditions after it, as
// countRepair does with PC, and binds their values behind these three.
QString planOfKind()
{
    return core::schema::keyEquals(u"Plan"_s, planIndex, 0) + u" AND "_s
        + core::schema::keyEquals(u"Plan"_s, planIndex, 1)
        + u" AND (JeVynech IS NULL OR JeVynech = ?)"_s;
}

// A "0" counts as empty here, whether stored as text or as a number, so a kind with 0 for its
// responsible person or profession does not overwrite what the plan row already has.
bool notEmpty(const QVariant &value)
{
    return !value.isNull() && !value.toString().isEmpty() && value.toString() != u"0"_s;
}

} // namespace

RepairPlanning::RepairPlanning(core::data::DataModules &modules, core::Prompt &prompt)
    : m_modules(modules)
    , m_prompt(prompt)
{
}

int RepairPlanning::PoradiOpravy(
    const QString &machine, const QString &kind, const core::planitems::RepairSequence::Row &repair,
    const std::vector<core::planitems::RepairSequence::Row> &rows) const
{
    core::db::Connection &db = m_modules.get<core::modules::TDM>().fftPlan.connection();
    // With no plan row of the kind, MAX gives null, which reads as 0, the same as nothing planned
    // yet.
    const auto planned =
        db.scalar(u"SELECT MAX(PC) FROM Plan WHERE "_s + planOfKind(), {machine, kind, false})
            .toLongLong();
    const auto performed = lastPerformedStep(db, machine, kind);
    // Negative values are raised to 0 before the cast: quint32 would turn -1 into 4294967295 and
    // the sequence would go on from there.
    return int(core::planitems::RepairSequence::after(repair,
                                                      quint32(std::max<qint64>(performed, 0)), rows,
                                                      quint32(std::max<qint64>(planned, 0))));
}

// Looks at plan rows of the kind with whatever PC, unlike the check in countRepair, which asks for
// one number. RepairRows::kindChosen relies on it before it replaces the kind of a repair row.
bool RepairPlanning::kindPlanned(const QString &machine, const QString &kind) const
{
    return m_modules.get<core::modules::TDM>()
               .fftPlan.connection()
               .scalar(u"SELECT COUNT(*) FROM Plan WHERE "_s + planOfKind(), {machine, kind, false})
               .toInt()
        > 0;
}

// Runs before the work of the step it names, so an exception thrown by the hook at Commit still
// finds nothing committed.
void RepairPlanning::enter(Step step)
{
    if (m_stepHook)
        m_stepHook(step);
}

std::optional<PlannedRepair> RepairPlanning::OpravaDoPlanu(core::data::Dataset &repairs)
{
    core::data::TableDataset &plan = m_modules.get<core::modules::TDM>().fftPlan;
    // Posted before the scope opens, so the user's typed values stay saved even when the planning
    // is refused and rolled back. Machine and kind are read after it, from the posted row.
    if (repairs.isEditing())
        repairs.post();
    const QString machine = repairs[u"EvidCislostroje"_s].asString();
    const QString kind = repairs[u"IDstupneU"_s].asString();

    core::db::SaveScope scope(plan.connection(), core::data::rereadCursors({&repairs, &plan}));
    enter(LockRepairRows);
    const std::vector<RepairSequence::Row> rows = lockRepairRows(scope, machine, kind);
    enter(CountRepair);
    const std::optional<int> after = countRepair(repairs, machine, kind, rows);
    if (!after) {
        // The rollback comes before the message, so the row locks are not held while the message
        // box waits for the user.
        scope.rollback();
        m_prompt.message(tr("Tato oprava je již v plánu zařazena."),
                         core::Prompt::Icon::Information);
        return std::nullopt;
    }
    // Example: when the repair comes after number 4, the repair row keeps PoslPC 4 and the plan
    // row gets PC 5.
    const int next = *after + 1;
    enter(PlanRow);
    const bool kindFound = appendPlanRow(repairs, machine, kind, next);
    // The kind's resources, in the order of its rows; a kind deleted
    // meanwhile leaves the plan row without them.
    const QVariant planned = plan[u"DatumP"_s].value();
    enter(KindResources);
    if (kindFound)
        copyKindResourcesToPlan(plan.connection(), machine, kind, next, planned);
    enter(Commit);
    scope.commit();
    // Only after the commit, so the shown cursors read the finished plan row together with its
    // resources.
    refreshShownPlan();
    return PlannedRepair{machine, kind, next, planned.toDateTime(), repairs[u"PorHlas"_s].asInt()};
}

std::vector<RepairSequence::Row> RepairPlanning::lockRepairRows(core::db::SaveScope &scope,
                                                                const QString &machine,
                                                                const QString &kind)
{
    // The machine's numbers first, as every writer of them takes it: a repair
    // saved meanwhile on the handheld waits and numbers after this one.
    core::services::MaintenanceRecordNumber(scope).lock(machine);
    // The repair rows of the kind, locked until the end: a second workstation
    // planning the same repair waits here and then finds it planned.
    const core::db::Connection &db = m_modules.get<core::modules::TDM>().fftPlan.connection();
    // Holds every repair row of the kind on the machine as stored, the one being planned included;
    // PoradiOpravy gets them next to that row's own values.
    std::vector<RepairSequence::Row> rows;
    const auto locked =
        db.select(u"SELECT PoslPC, PocPlan FROM StrojeProf WHERE "_s
                      + core::schema::keyEquals(u"StrojeProf"_s, u"byDefault"_s, 0) + u" AND "_s
                      + core::schema::keyEquals(u"StrojeProf"_s, u"byDefault"_s, 1)
                      + u" AND TypUdr = ?"_s + db.dialect().lockRowsSql(),
                  {machine, kind, repairType});
    while (locked->next())
        rows.push_back({quint32(std::max<qint64>(locked->value(0).toLongLong(), 0)),
                        locked->value(1).toInt()});
    return rows;
}

// Works only under the locks taken by lockRepairRows: the refresh must follow them, otherwise the
// counter could be one that another workstation has just changed. Returns the number the repair
// comes after and leaves it on the row.
std::optional<int> RepairPlanning::countRepair(core::data::Dataset &repairs, const QString &machine,
                                               const QString &kind,
                                               const std::vector<RepairSequence::Row> &rows)
{
    // The repair row as stored now, a change from elsewhere included.
    repairs.refresh();
    const int after = PoradiOpravy(
        machine, kind,
        {quint32(std::max(repairs[u"PoslPC"_s].asInt(), 0)), repairs[u"PocPlan"_s].asInt()}, rows);
    // Example: with after = 6 the plan is searched for PC 7. If a not skipped row has it, the
    // function returns before editing, and the repair row stays untouched.
    if (m_modules.get<core::modules::TDM>()
            .fftPlan.connection()
            .scalar(u"SELECT COUNT(*) FROM Plan WHERE "_s + planOfKind() + u" AND PC = ?"_s,
                    {machine, kind, false, after + 1})
            .toInt()
        > 0)
        return std::nullopt;
    // The counter is posted ahead of the plan row but in the same transaction, so a failure in a
    // later step takes it back too.
    repairs.edit();
    repairs[u"PoslPC"_s] = after;
    repairs[u"PocPlan"_s] = 1;
    repairs.post();
    return after;
}

// The plan row: the plan cursor's rules add the kind's defaults, the
// caption, the colour and the schedule.
bool RepairPlanning::appendPlanRow(const core::data::Dataset &repairs, const QString &machine,
                                   const QString &kind, int number)
{
    core::data::TableDataset &plan = m_modules.get<core::modules::TDM>().fftPlan;
    const core::db::Connection &db = plan.connection();
    // The columns are read by position below: 0 is Nazev, 1 Diagnostika, and 2 to 7 the location
    // fields in the order of the list further down.
    const auto machineRow = db.select(
        u"SELECT Nazev, Diagnostika, BodOdstavky, NaklStredisko, Umisteni, Utvar, Riziko, JeNastroj"
        " FROM Stroje WHERE "_s
            + core::schema::keyEquals(u"Stroje"_s, u"byEvidCisloAsc"_s, 0),
        {machine});
    // The exception leaves OpravaDoPlanu before its commit, so the counter already posted on the
    // repair row is not kept.
    if (!machineRow->next())
        throw std::runtime_error("the repair's machine is gone");
    const bool byCalendar = repairs[u"RidU"_s].asString() == calendar;
    const QDateTime last = repairs[u"PoslUdrzba"_s].asDateTime();
    if (!plan.isActive())
        plan.open();
    plan.append();
    plan[u"EvidCisloStroje"_s] = machine;
    plan[u"Nazev"_s] = machineRow->value(0);
    plan[u"TypUdr"_s] = repairType;
    plan[u"DruhUdrzby"_s] = kind;
    plan[u"Stupen"_s] = QVariant(0);
    plan[u"PC"_s] = number;
    // A valid PoslUdrzba is expected here; RepairRows::ready turns away a row without one before
    // planning starts.
    QDateTime date = last;
    // A calendar repair is due one interval after the last one. Example: last on 1 March, Interval
    // 30, Te 3 and To 5 give Datum 31 March, DatE 28 March and DatO 5 April. Other repairs keep
    // the last date itself and carry their diagnostic values over instead.
    if (byCalendar) {
        date = last.addDays(repairs[u"Interval"_s].asInt());
        plan[u"DatE"_s] = date.addDays(-repairs[u"Te"_s].asInt());
        plan[u"DatO"_s] = date.addDays(repairs[u"To"_s].asInt());
    } else {
        plan[u"RidU"_s] = repairs[u"RidU"_s].value();
        plan[u"PeriodaDg"_s] = repairs[u"PerDg"_s].value();
        plan[u"TolerDg"_s] = repairs[u"TolDg"_s].value();
        plan[u"DnuNaPerDg"_s] = repairs[u"DnuPerDg"_s].value();
        plan[u"PlanStavDg"_s] = repairs[u"PoslStavDg"_s].value();
        plan[u"Diagnostika"_s] = machineRow->value(1);
    }
    plan[u"Datum"_s] = date;
    const QStringList location{u"BodOdstavky"_s, u"NaklStredisko"_s, u"Umisteni"_s,
                               u"Utvar"_s,       u"Riziko"_s,        u"JeNastroj"_s};
    // Field i comes from column 2 + i, so BodOdstavky is column 2 and JeNastroj column 7. A field
    // added to the list must be added at the same place in the SELECT.
    for (int i = 0; i < location.size(); ++i)
        plan[location[i]] = machineRow->value(2 + i);
    plan[u"DatumP"_s] = date;
    // DniPred is not set in this function but read back from the plan row, so the notice date
    // depends on the cursor's rules having filled it by now.
    plan[u"DatumHlasit"_s] =
        core::planitems::DayValue::toVariant(core::planitems::PlanItemRules::noticeDate(
            core::planitems::DayValue::fromDateTime(date), plan[u"DniPred"_s].asInt()));
    // A link of 0 means none and is not written to the plan row.
    for (const QString &link : {u"PorPoh"_s, u"PorHlas"_s})
        if (repairs[link].asInt() != 0)
            plan[link] = repairs[link].value();
    if (plan[u"ImplHodin"_s].asFloat() > 0)
        plan[u"Options"_s] = 2;
    const auto kindRow =
        db.select(u"SELECT ZodOsoba, ZodProfese FROM StupneUdrzby WHERE "_s
                      + core::schema::keyEquals(u"StupneUdrzby"_s, u"byNazevAsc"_s, 0),
                  {kind});
    // A missing kind does not stop the planning: the row is posted without the responsible person
    // and profession from the kind, and false tells OpravaDoPlanu to skip the resources.
    const bool kindFound = kindRow->next();
    if (kindFound) {
        if (notEmpty(kindRow->value(0)))
            plan[u"ZodOsoba"_s] = kindRow->value(0);
        if (notEmpty(kindRow->value(1)))
            plan[u"ZodProfese"_s] = kindRow->value(1);
    }
    plan.post();
    return kindFound;
}

// Closed cursors are left closed; planCurrent in RepairRows opens the plan detail itself when it
// needs it.
void RepairPlanning::refreshShownPlan()
{
    auto &dm = m_modules.get<core::modules::TDM>();
    for (core::data::Dataset *shown : {static_cast<core::data::Dataset *>(&dm.fftPlanDetail),
                                       static_cast<core::data::Dataset *>(&dm.fftPlanProfsForm),
                                       static_cast<core::data::Dataset *>(&dm.fftPlanPracForm),
                                       static_cast<core::data::Dataset *>(&dm.fftPlanMatForm)})
        if (shown->isActive())
            shown->refresh();
}

} // namespace machines::nonstepped
