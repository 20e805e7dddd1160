/*
 * Registers the screens of the machine area with the shell, two of them here and the others
 * through the registration functions of their own units. An entry pairs a screen name and a menu
 * item with a factory that builds the window when the screen is called for. The factories take
 * their datasets and services from the application context at that moment, so registration itself
 * creates no window.
 */
#include "machines/forms/MachineScreens.h"

#include "core/app/AppContext.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/modules/TDM2.h"
#include "machines/forms/DiagnosticsScreens.h"
#include "machines/forms/MachineExtrasScreens.h"
#include "machines/forms/MachineTypePrint.h"
#include "machines/forms/TfrmCisBezpList.h"
#include "machines/forms/TfrmCisDrPnastr.h"
#include "machines/forms/TfrmEvidDenikPoh.h"
#include "machines/forms/TfrmNasazPlan.h"
#include "machines/forms/TfrmPohNastr.h"
#include "machines/forms/TfrmSestavyNastroju.h"
#include "machines/forms/TfrmTypyStroje.h"
#include "machines/toolshop/forms/DailyReportScreens.h"
#include "machines/registers/forms/MachineWorkRegisters.h"
#include "reporting/forms/ReportingServices.h"
#include "shell/Shell.h"
#include "ui/forms/ScreenServices.h"
#include "ui/forms/DatasetGrid.h"

using namespace Qt::StringLiterals;

namespace machines {

namespace {

// Looks the data module up through the context on each call, so the factories need not keep a
// pointer to it.
core::modules::TDM2 &dm2(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDM2>();
}

} // namespace

void registerMachineScreens(shell::Shell &shell, core::AppContext &context)
{
    core::ScreenRegistry &screens = shell.screens;
    registers::registerMachineWorkRegisters(shell, context);
    screens.add({u"TfrmTypyStroje"_s,
                 core::ScreenKind::CodeList,
                 u"Typystroj1"_s,
                 [&context](const core::ScreenCall &call) {
                     // This runs when the screen is opened, not during registration. The context
                     // is captured by reference and therefore has to live as long as the
                     // registered factory can be called.
                     core::modules::TDM2 &m = dm2(context);
                     // The result can be null when no printing services are available; the window
                     // is then built with a null print object instead of a MachineTypePrint.
                     reporting::ReportingServices *services = reporting::printsOf(context);
                     auto *types = new TfrmTypyStroje(
                         {&m.fftTyp1, &m.fftTyp2, &m.fftTyp3, &m.fftTyp4}, context.prompt,
                         services ? std::make_unique<MachineTypePrint>(*services) : nullptr,
                         call.owner);
                     types->setOpenedFromMenu(call.fromMenu);
                     return types;
                 },
                 {}});
    screens.add({u"TfrmCisBezpList"_s,
                 core::ScreenKind::CodeList,
                 u"Bezpenostnlisty1"_s,
                 [&context](const core::ScreenCall &call) {
                     auto *sheets = new TfrmCisBezpList(dm2(context).nxCisBezpList, context.prompt,
                                                        context.registry, call.owner);
                     // The grid's layout is kept per user.
                     sheets->grid()->setContext(ui::forms::gridContext(context));
                     // The screen name and the grid name together identify the layout, so changing
                     // either one makes the grid look for a different layout.
                     sheets->grid()->setLayoutName(u"TfrmCisBezpList"_s, u"SMDBGrid1"_s);
                     sheets->setOpenedFromMenu(call.fromMenu);
                     return sheets;
                 },
                 {}});
    registerMachineExtrasScreens(screens, context);
    toolshop::forms::registerDailyReportScreens(shell, context);
    registerDiagnosticsScreens(shell, context);
    registerToolMovementJournal(shell, context);
    registerToolMovementKinds(screens, context);
    registerToolSets(screens, context);
    registerMovementRegister(screens, context);
    registerDeploymentScreens(shell, context);
}

} // namespace machines
