/*
 * Registers the tool shop's dialogs and one command with the shell, and adds the rule that shows
 * or hides their submenu. Each dialog is made by a factory when its screen is called for. The
 * planning dialog also has a step that computes its horizon first, and the closing command opens
 * that same dialog with a special argument. The callbacks hold the context by reference, so it
 * must outlive the registered screens and the menu rule.
 */
#include "jobs/capacity/forms/CapacityScreens.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/DataModules.h"
#include "core/db/Connection.h"
#include "core/modules/TDMzak.h"
#include "core/modules/tdmzak/JobRollUpBatch.h"
#include "ui/forms/ScreenServices.h"
#include "jobs/capacity/PeriodClosing.h"
#include "jobs/capacity/PlanningHorizon.h"
#include "jobs/capacity/forms/TfrmDialogPlanZak.h"
#include "jobs/capacity/forms/TfrmEvidOperDny.h"
#include "jobs/capacity/forms/TfrmOperStroje.h"
#include "jobs/capacity/forms/TfrmRezimDornfeld.h"
#include "jobs/capacity/forms/TfrmZakOpPracStr.h"
#include "shell/MainMenu.h"
#include "shell/Shell.h"

#include <QSettings>

#include <memory>

using namespace Qt::StringLiterals;

namespace jobs::capacity {

namespace {

// The closing command passes this text and the planning dialog's factory compares with it; any
// other argument opens the dialog for ordinary planning.
const QString closingArgument = u"UzaverkaUco"_s;

// Both texts are trimmed and compared without regard to case, so a setting of " abc " matches a
// stored "ABC".
bool toolShopInstallation(core::AppContext &context)
{
    const QString installation =
        context.registry.value(u"Jobs/ToolShopInstallation"_s).toString().trimmed();
    // Without a setting the submenu stays hidden and the database is not asked; an empty setting
    // would otherwise match an empty AdrKod.
    if (installation.isEmpty())
        return false;
    // Stays false when the query fails, so an error hides the submenu.
    bool shown = false;
    core::data::runShowingErrors(&context.prompt, [&] {
        shown = context.connection.scalar(u"SELECT AdrKod FROM Param"_s)
                    .toString()
                    .trimmed()
                    .compare(installation, Qt::CaseInsensitive)
            == 0;
    });
    return shown;
}

} // namespace

void registerCapacityScreens(shell::Shell &shell, core::AppContext &context)
{
    core::ScreenRegistry &screens = shell.screens;
    // The setting and the code are read again whenever the rule runs, so the submenu follows the
    // database then connected.
    shell.menuRules.push_back([&context](shell::MainMenu &menu, int, int) {
        menu.setVisible(u"Dornfeld"_s, toolShopInstallation(context));
    });

    // The horizon is worked out (and may refuse) before the dialog is made.
    auto horizon = std::make_shared<PlanningHorizon::Result>();
    // The last callback fills the shared horizon and the factory reads it, so the two must run in
    // that order. A failed computation or a refusal makes the callback answer false; after a
    // failure the horizon may still hold an earlier result, which must not reach a dialog.
    screens.add({u"TfrmDialogPlanZak"_s,
                 core::ScreenKind::Dialog,
                 u"PlanZak"_s,
                 [&context, horizon](const core::ScreenCall &call) {
                     return new forms::TfrmDialogPlanZak(
                         context, *horizon, call.argument == closingArgument, call.owner);
                 },
                 {},
                 [&context, horizon](const core::ScreenCall &) {
                     return core::data::runShowingErrors(
                                &context.prompt,
                                [&] {
                                    *horizon = PlanningHorizon::compute(context.connection,
                                                                        context.clock.now().date());
                                    if (horizon->refused())
                                        context.prompt.warning(horizon->refusal);
                                })
                         && !horizon->refused();
                 }});
    screens.add({u"TfrmOperStroje"_s,
                 core::ScreenKind::Dialog,
                 u"OperStroje1"_s,
                 [&context](const core::ScreenCall &call) {
                     return new forms::TfrmOperStroje(context, call.owner);
                 },
                 {}});
    screens.add({u"TfrmZakOpPracStr"_s,
                 core::ScreenKind::Dialog,
                 u"ZakOpPracStr1"_s,
                 [&context](const core::ScreenCall &call) {
                     return new forms::TfrmZakOpPracStr(context, call.owner);
                 },
                 {}});
    screens.add({u"TfrmEvidOperDny"_s,
                 core::ScreenKind::Dialog,
                 u"OperMesOperDny1"_s,
                 [&context](const core::ScreenCall &call) {
                     return new forms::TfrmEvidOperDny(context, call.owner);
                 },
                 {}});
    screens.add({u"TfrmRezimDornfeld"_s,
                 core::ScreenKind::Dialog,
                 u"N6Poizovnvkonnstroja1"_s,
                 [&context](const core::ScreenCall &call) {
                     // The job's totals through the jobs module's own roll-up;
                     // a job its rules must see record by record is made current.
                     auto rollUp = [&context](qint64 job) {
                         auto &dm = ui::forms::dataModules(context).get<core::modules::TDMzak>();
                         // An empty answer means that the batch has dealt with the job. Otherwise
                         // the job is worked through below on the module's own datasets.
                         if (core::modules::tdmzak::JobRollUpBatch(dm).run({job}).isEmpty())
                             return;
                         // A header dataset that is already open is read afresh, so that the job
                         // is looked up among current rows; a job not found ends the roll-up
                         // without a change.
                         dm.fftZakH.isActive() ? dm.fftZakH.refresh() : dm.fftZakH.open();
                         if (!dm.fftZakH.locate(u"CisZak"_s, {job}))
                             return;
                         if (!dm.fftZakR.isActive())
                             dm.fftZakR.open();
                         // The rows are recalculated first and the header last, since its totals
                         // build on them.
                         for (dm.fftZakR.first(); !dm.fftZakR.eof(); dm.fftZakR.next())
                             dm.PrepocetDoRadku();
                         dm.PrepocetDoHlavicky();
                     };
                     // The session gets the roll-up as a function and so needs no knowledge of the
                     // jobs module. It calls it inside its own transaction, which is why the
                     // roll-up has to work on this same connection's data.
                     return new forms::TfrmRezimDornfeld(
                         context, TerminalSession(context.connection, rollUp), call.owner);
                 },
                 {}});
    // The closing check comes first and the horizon is computed when the screen opens, so either
    // can stop the closing. An error in the check leaves closing false and the dialog shut.
    screens.addCommand(u"UzvrkaUco1"_s, [&context, &screens] {
        bool closing = false;
        core::data::runShowingErrors(&context.prompt, [&] {
            closing = PeriodClosing::mayClose(context.connection, context.prompt);
        });
        if (closing)
            screens.open(u"TfrmDialogPlanZak"_s, closingArgument);
    });
}

} // namespace jobs::capacity
