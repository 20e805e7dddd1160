/*
 * Runs two steps of a replan on the plan module's cursors: it judges the machine under fftStroje,
 * and it turns the rows that fftPlan shows into stops. The check takes a snapshot of the machine,
 * judges it with options read anew from the parameters, and writes just the ok flag back. The
 * verdict also sets the without-maintenance flag, which tells of the last check alone, and raises
 * a counter that runs on until resetCount.
 */
#include "maintenance/planning/MachineReplanSteps.h"

#include "core/data/DataContext.h"
#include "core/data/DataModules.h"
#include "core/data/Field.h"
#include "core/log/VypisLog.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMplan.h"
#include "core/modules/tdmdiag/DiagnosticsInstallations.h"
#include "maintenance/planning/PlanSnapshots.h"
#include "maintenance/planning/StopsFromPlan.h"

#include <QSettings>

using namespace Qt::StringLiterals;

namespace maintenance::planning {

namespace {

QStringList installationCodes(const QSettings *registry)
{
    QStringList codes;
    if (!registry)
        return codes;
    for (const QString &code : registry->value(u"Planning/NoMaintenanceDetails"_s)
                                   .toString()
                                   .split(u',', Qt::SkipEmptyParts)) {
        // An entry of blanks gets past SkipEmptyParts, so it is dropped here: "A1, ,B2" gives A1
        // and B2.
        if (!code.trimmed().isEmpty())
            codes.append(code.trimmed());
    }
    return codes;
}

} // namespace

MachineReplanSteps::MachineReplanSteps(core::data::DataModules &modules)
    : m_modules(modules)
{
}

MachinePlanCheck::Options MachineReplanSteps::checkOptions() const
{
    core::data::TableDataset &params = m_modules.get<core::modules::TDM>().fftParam;
    if (!params.isActive())
        params.open();
    // Refreshed on every call, so a parameter changed since the cursor was opened counts in the
    // next check.
    params.refresh();
    MachinePlanCheck::Options options;
    // Without a parameter row the default options stand and no installation names are looked up.
    if (params.isEmpty())
        return options;
    options.planByCip = params[u"JePlanDleCIP"_s].asBool();
    options.detailedNoMaintenance = core::modules::tdmdiag::DiagnosticsInstallations::names(
        installationCodes(m_modules.context().registry), params[u"AdrKod"_s].asString());
    return options;
}

MachinePlanCheck::Verdict MachineReplanSteps::KontrStrojNew()
{
    auto &plan = m_modules.get<core::modules::TDMplan>();
    core::data::TableDataset &machine = plan.fftStroje;
    const MachineSettings settings = PlanSnapshots::machine(
        machine, plan.fftStrojeProf, m_modules.get<core::modules::TDM>().nxStrojeRadyStup);
    const MachinePlanCheck::Verdict verdict = MachinePlanCheck::check(settings, checkOptions());
    m_withoutMaintenance = verdict.withoutMaintenance;
    if (verdict.withoutMaintenance)
        ++m_withoutMaintenanceCount;
    if (core::log::VypisLog *listing = m_modules.context().listing) {
        if (!verdict.information.isEmpty())
            listing->append(verdict.information);
        if (!verdict.message.isEmpty())
            listing->append(verdict.message);
    }
    // The flag goes into the current row of fftStroje, so the cursor must still stand on the
    // machine the snapshot was taken from.
    machine.edit();
    machine[u"JeOK"_s] = verdict.ok;
    machine.post();
    return verdict;
}

void MachineReplanSteps::NaplnZarazkyzPlanNew()
{
    auto &plan = m_modules.get<core::modules::TDMplan>();
    const std::vector<PlanItem> items = PlanSnapshots::items(plan.fftPlan);
    PlanSnapshots::appendStops(plan.fftZarazky, StopsFromPlan::derive(items));
    // An open RVplan is left on its last row; a closed one is not opened for this.
    if (plan.RVplan.isActive())
        plan.RVplan.last();
}

} // namespace maintenance::planning
