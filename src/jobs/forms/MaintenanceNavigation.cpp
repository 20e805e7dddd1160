/*
 * Takes the user from a maintenance key to its planned or its performed record. Both ways first
 * check that the target screen is registered and the user has the right to it, and return silently
 * if not. The database work then runs inside runShowingErrors, with the prompt handed over for
 * errors, and a record that cannot be found is reported to the user.
 */
#include "jobs/forms/MaintenanceNavigation.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/login/RoleRights.h"
#include "core/modules/TDM.h"
#include "machines/MachineRegisterDeclaration.h"
#include "machines/history/MaintenanceRight.h"
#include "ui/forms/ScreenServices.h"

using namespace Qt::StringLiterals;

namespace jobs::forms {

MaintenanceNavigation::MaintenanceNavigation(core::AppContext &context,
                                             const core::ScreenRegistry &screens)
    : m_context(context)
    , m_screens(screens)
{
}

void MaintenanceNavigation::toPlan(const Key &key)
{
    core::modules::TDM &main = ui::forms::dataModules(m_context).get<core::modules::TDM>();
    if (!m_screens.contains(machines::machineRegisterName)
        || !core::login::RoleRights::load(m_context.connection, main.loggedUserRole())
                .right(u"mniStroje"_s))
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        core::Jump toMachine{
            .key = key.machine, .tab = machines::MachineTabs::Plan, .asMenuItem = true};
        // The jump has to succeed and also mark the machine as reached; otherwise the plan is not
        // searched and no message about it appears.
        if (!m_screens.jump(machines::machineRegisterName, toMachine) || !toMachine.reached)
            return;
        core::data::TableDataset &plan = main.fftPlanDetail;
        // Read again after the jump, so the search sees the plan's present rows. Kind and number
        // are enough for it, as the machine was already given to the jump.
        plan.isActive() ? plan.refresh() : plan.open();
        if (!plan.locate(u"DruhUdrzby;PC"_s, {key.kind, key.number}))
            m_context.prompt.warning(tr("Plánovaná údržba nenalezena!"));
    });
}

void MaintenanceNavigation::toPerformed(const Key &key)
{
    if (!m_screens.contains(u"TfrmUdrzby"_s) || !machines::history::mayOpenMaintenance(m_context))
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        core::data::TableDataset &performed =
            ui::forms::dataModules(m_context).get<core::modules::TDM>().fftUdrzbyAll;
        // A dataset already open is left as it is, with whatever filter it carries, which is why a
        // miss below is explained by the filter.
        if (!performed.isActive())
            performed.open();
        if (!performed.locate(u"EvidCisloStroje;DruhUdrzby;ProfPC"_s,
                              {key.machine, key.kind, key.number},
                              core::data::LocateOptions{true, false})) {
            m_context.prompt.message(tr("Na provedených údržbách je aplikován filtr.") + u"\n\r"_s
                                     + tr("Požadovaná údržba není v tomto filtru zahrnuta!"));
            return;
        }
        // Reached only once the record is found. The argument joins machine, kind and number with
        // tabs, in that order: "S1", "P" and 3 become "S1", tab, "P", tab, "3".
        m_screens.open(u"TfrmUdrzby"_s,
                       key.machine + u'\t' + key.kind + u'\t' + QString::number(key.number));
    });
}

} // namespace jobs::forms
