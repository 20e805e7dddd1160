/*
 * Fills the shell's screen registry with the plan's reminders, its resource registers, the
 * operator routines, the sheet prints and the annual plan. An entry made here carries either a
 * factory that builds a widget for the call's owner or a command that runs and returns a bool. The
 * data modules are looked up inside those callbacks, so windows and datasets come into play when
 * an entry is opened, not at registration. The reminders narrow the plan through the shell's
 * shared filter state, which needs a plan list in place before they run.
 */
#include "maintenance/forms/PlanPrintScreens.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "core/services/forms/DesktopServicesOpener.h"
#include "core/modules/TDMrep.h"
#include "maintenance/forms/OperatorSheetPrint.h"
#include "maintenance/forms/PlanReportCommands.h"
#include "maintenance/forms/TfrmCisTPMobsluha.h"
#include "maintenance/forms/TfrmEvidPlanMat.h"
#include "maintenance/forms/TfrmEvidPlanPrac.h"
#include "maintenance/forms/TfrmRocniPlan.h"
#include "maintenance/forms/TfrmUpozorneni.h"
#include "maintenance/planprints/PlanLayoutCatalogue.h"
#include "maintenance/planprints/PlanReminder.h"
#include "shell/Shell.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/ScreenServices.h"

#include <QApplication>

using namespace Qt::StringLiterals;

namespace maintenance {

namespace {

using Kind = planprints::PlanReminder::Kind;

// The reminder narrows the plan itself, so the start-up and the menu open it
// alike; a start-up's condition text is not needed.
core::Screen reminderScreen(Kind kind, const QString &menuItem, shell::Shell &shell,
                            core::AppContext &context)
{
    // The empty fourth member is where the window entries put their widget factory; a command
    // fills the last member instead.
    return {TfrmUpozorneni::formName(kind),
            core::ScreenKind::Command,
            menuItem,
            {},
            [kind, &shell, &context](const QString &) {
                // Stays false when an error ends the work below early, so the caller is not told
                // that a reminder was shown.
                bool shown = false;
                core::data::runShowingErrors(&context.prompt, [&] {
                    core::data::DataModules &modules = ui::forms::dataModules(context);
                    auto &dm = modules.get<core::modules::TDM>();
                    // The record filter acts on the list held in this slot. A list registered
                    // already keeps its place; when the slot is empty the module's own plan list
                    // steps in, so the filter callback below has something to work on.
                    if (!shell.filters.lists.plan)
                        shell.filters.lists.plan = &dm.fftPlan;
                    planprints::PlanReminder reminder(
                        dm, modules.get<core::modules::TDMrep>(),
                        [&shell](const QString &text) { shell.filters.OnFilterRecPlan(text); });
                    // The window is built inside the callback, so none exists unless the reminder
                    // calls for it. exec() blocks, which keeps the reminder and the references it
                    // was given alive until the user closes the window.
                    shown = reminder.run(kind, context.clock.today(), [&] {
                        TfrmUpozorneni window(kind, context, shell, QApplication::activeWindow());
                        window.exec();
                    });
                });
                return shown;
            }};
}

} // namespace

// The callbacks keep shell and context by reference, so both must live for as long as the registry
// can open these entries.
void registerPlanPrintScreens(shell::Shell &shell, core::AppContext &context)
{
    core::ScreenRegistry &screens = shell.screens;
    screens.add(reminderScreen(Kind::Due, u"Upozornnnaplnovandrby1"_s, shell, context));
    screens.add(reminderScreen(Kind::Preparation, u"Upozornnnavasnouppravuplnovanchdreb1"_s, shell,
                               context));
    // The plan's material and workers: one register each, raised when opened again.
    using Register = planprints::PlanResourceRegister;
    screens.add({Register::formName(Register::Kind::Material),
                 core::ScreenKind::EntityRegister,
                 Register::menuItem(Register::Kind::Material),
                 [&context](const core::ScreenCall &call) -> QWidget * {
                     return new TfrmEvidPlanMat(context, call.owner);
                 },
                 {}});
    screens.add({Register::formName(Register::Kind::Workers),
                 core::ScreenKind::EntityRegister,
                 Register::menuItem(Register::Kind::Workers),
                 [&context](const core::ScreenCall &call) -> QWidget * {
                     return new TfrmEvidPlanPrac(context, call.owner);
                 },
                 {}});
    // The operator's daily and weekly routines; as the machine card's picker
    // the argument is the machine's entry to stand on.
    screens.add(
        {u"TfrmCisTPMobsluha"_s,
         core::ScreenKind::CodeList,
         {},
         [&context](const core::ScreenCall &call) -> QWidget * {
             // Static, so the opener outlives this factory call; the lists opened here share the
             // one object.
             static core::services::DesktopServicesOpener opener;
             auto &entries =
                 ui::forms::dataModules(context).get<core::modules::TDMdiag>().fftCisTPMobsluha;
             // An active dataset is left as it stands; only a closed one is opened. The window
             // below is built whether or not the opening succeeded.
             core::data::runShowingErrors(&context.prompt, [&entries] {
                 if (!entries.isActive())
                     entries.open();
             });
             auto *list = new TfrmCisTPMobsluha(entries, context, opener, call.owner);
             list->grid()->setContext(ui::forms::gridContext(context));
             list->grid()->setLayoutName(u"TfrmCisTPMobsluha"_s, u"SMDBGrid1"_s);
             list->setOpenedFromMenu(call.fromMenu);
             // Opened from the menu, the list is not moved; the argument counts only for a call
             // from elsewhere.
             if (!call.fromMenu)
                 list->positionOn(call.argument); // the entry, or the first one
             return list;
         },
         {}});
    screens.add(OperatorSheetPrint::screen(context));
    // The main window's items print the sheets of the machines the machine
    // register's filter shows.
    for (const auto &[item, nonStepped] :
         {std::pair{u"Beznestupovitchdreb1"_s, false}, std::pair{u"Beznestupovitchdreb2"_s, true}})
        screens.add({OperatorSheetPrint::formName + (nonStepped ? u"S"_s : u"B"_s),
                     core::ScreenKind::Command,
                     item,
                     {},
                     [&context, nonStepped](const QString &) {
                         // Filled inside the error handler and read after it, so an error leaves
                         // the list empty and print is called with no machines.
                         QStringList machines;
                         core::data::runShowingErrors(&context.prompt, [&] {
                             machines = OperatorSheetPrint::filteredMachines(
                                 ui::forms::dataModules(context).get<core::modules::TDM>());
                         });
                         // The flag is copied into each command: the entry whose name ends in "B"
                         // prints with false, the one ending in "S" with true.
                         return OperatorSheetPrint::print(context, QApplication::activeWindow(),
                                                          machines, nonStepped);
                     }});
    // "Tisky/grafy" > "Plán": the plan's prints with their own layouts.
    planprints::providePlanLayouts();
    PlanReportCommands::registerCommands(context, shell);
    screens.add({u"TfrmRocniPlan"_s,
                 core::ScreenKind::Dialog,
                 u"Ronpln1"_s,
                 [&context](const core::ScreenCall &call) -> QWidget * {
                     return new TfrmRocniPlan(context, call.owner);
                 },
                 {}});
}

} // namespace maintenance
