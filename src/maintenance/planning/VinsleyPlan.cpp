/*
 * Works out from the last done dates of levels 2 and 3 which next rows a machine's plan lacks, and
 * writes them. missing() only calculates on snapshots; run() takes those from the data module's
 * datasets and posts the result as new plan rows. Both return early for a number without the "TZ"
 * prefix. The machine cursor must stand on the machine before the snapshots are taken and stay
 * there until the last row is posted, as each row copies fields from it.
 */
#include "maintenance/planning/VinsleyPlan.h"

#include "core/planitems/PlanItemRules.h"

#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMplan.h"
#include "core/modules/tdmdiag/DiagnosticsInstallations.h"
#include "core/planitems/DayValue.h"
#include "maintenance/planning/PlanSnapshots.h"

#include <QSettings>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace maintenance::planning {

using core::planitems::PlanItemRules;

namespace {

// Also written to TypUdr of the added rows, so present() finds them on a later run and does not
// add them twice.
const QString steppedType = u"Stupnovita"_s;

} // namespace

bool VinsleyPlan::appliesTo(const QSettings *registry, const QString &installation)
{
    using core::modules::tdmdiag::DiagnosticsInstallations;
    // The null test comes first because the code list is read through the pointer; without
    // settings the variant does not apply.
    return registry
        && DiagnosticsInstallations::names(
               DiagnosticsInstallations::codesAt(*registry, u"Planning/NextLevelInstallations"_s),
               installation);
}

std::vector<PlanItem> VinsleyPlan::missing(const MachineSettings &machine,
                                           const std::vector<PlanItem> &rows)
{
    std::vector<PlanItem> added;
    if (!machine.number.startsWith(u"TZ"_s))
        return added;
    const StepLevel &two = machine.own.levels[1];
    const StepLevel &three = machine.own.levels[2];
    // Only rows of series 0 count, so the same kind planned in a further series does not hide a
    // missing one.
    const auto present = [&rows](const QString &kind) {
        return !kind.isEmpty() && std::any_of(rows.begin(), rows.end(), [&](const PlanItem &r) {
            return r.kindType == steppedType && r.series == 0 && r.kind == kind;
        });
    };
    const double due3 = three.lastDate + three.interval;
    const double due2 = two.lastDate + two.interval;
    const auto item = [&](const StepLevel &level, int number, double due) {
        PlanItem i;
        i.machine = machine.number;
        i.name = machine.name;
        i.kind = level.kind;
        i.date = i.planned = due;
        i.level = number;
        i.kindType = steppedType;
        i.control = u"KAL"_s;
        i.number = level.lastNumber + 1;
        return i;
    };
    // A level without kind or last date has no next maintenance to show.
    const auto filled = [](const StepLevel &level) {
        return !level.kind.isEmpty() && level.lastDate != 0;
    };
    if (filled(three) && !present(three.kind))
        added.push_back(item(three, 3, due3));
    // Windows that merely touch overlap too. With level 3 due on day 100 (5 earlier, 5 later) and
    // level 2 on day 92 (3 and 3), 95 <= 95 and 105 >= 89 hold, so level 2 is left out; due on day
    // 91 it would be added.
    const bool overlap = filled(three) && due3 - three.toleranceEarlier <= due2 + two.toleranceLater
        && due3 + three.toleranceLater >= due2 - two.toleranceEarlier;
    // The overlap counts whether the level-3 row was added just now or was already in the plan.
    if (filled(two) && !present(two.kind) && !overlap)
        added.push_back(item(two, 2, due2));
    return added;
}

void VinsleyPlan::run(core::data::DataModules &modules, const QString &machine)
{
    if (!machine.startsWith(u"TZ"_s))
        return;
    auto &plan = modules.get<core::modules::TDMplan>();
    core::data::TableDataset &machines = plan.fftStroje;
    if (!machines.isActive())
        machines.open();
    if (machines.isEmpty() || machines[u"EvidCislo"_s].asString() != machine) {
        // The field is compared again after locate, so that a looser match cannot pass for the
        // machine.
        if (!machines.locate(u"EvidCislo"_s, {machine})
            || machines[u"EvidCislo"_s].asString() != machine)
            return;
    }
    const MachineSettings settings = PlanSnapshots::machine(
        machines, plan.fftStrojeProf, modules.get<core::modules::TDM>().nxStrojeRadyStup);
    core::data::TableDataset &rows = plan.fftPlanDetail;
    if (rows.isActive())
        rows.refresh();
    else
        rows.open();
    // missing() runs once, before the first append, so the rows added here do not influence the
    // choice.
    for (const PlanItem &i : missing(settings, PlanSnapshots::items(rows))) {
        rows.append();
        rows[u"EvidCisloStroje"_s] = i.machine;
        rows[u"Nazev"_s] = i.name;
        rows[u"DruhUdrzby"_s] = i.kind;
        rows[u"Datum"_s] = core::planitems::DayValue::toVariant(i.date);
        rows[u"DatumP"_s] = core::planitems::DayValue::toVariant(i.planned);
        for (const QString &field : PlanItemRules::machineLocation())
            rows[field] = machines[field].value();
        rows[u"Stupen"_s] = i.level;
        rows[u"TypUdr"_s] = i.kindType;
        rows[u"RidU"_s] = i.control;
        rows[u"PC"_s] = qint64(i.number);
        rows.post();
    }
}

} // namespace maintenance::planning
