/*
 * Connects the diagnostics forms and the batch import to the shell. Registration stores a factory
 * for each form, which runs when the screen is opened and builds the form from the call's argument
 * and owner. The attended import prepares or picks a work file and opens the batch form with its
 * path as the argument. The unattended import is handed back as a function for a scheduler to call
 * later. Factories and the returned job hold references to the shell or the context, so both must
 * outlive them.
 */
#include "machines/forms/DiagnosticsScreens.h"

#include "core/app/AppContext.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/modules/TDMdiag.h"
#include "machines/diagnostics/DiaryOpening.h"
#include "machines/forms/DiagnosticsPageParts.h"
#include "machines/forms/TfrmCisDG.h"
#include "machines/forms/TfrmDenikDg.h"
#include "machines/forms/TfrmDenikDgDav.h"
#include "machines/forms/TfrmDenikDgO.h"
#include "machines/forms/TfrmPrehledDavek.h"
#include "core/app/Prompt.h"
#include "core/data/ErrorDisplay.h"
#include "core/modules/TDM.h"
#include "core/services/forms/WaitCursor.h"
#include "machines/diagnostics/BatchRuns.h"

#include <QFileDialog>
#include <QFileInfo>
#include "shell/Shell.h"
#include "ui/forms/ScreenServices.h"

using namespace Qt::StringLiterals;

namespace machines {

namespace {

// One constant serves both the registration and the import that opens the form, so the two names
// cannot drift apart.
const QString batchForm = u"TfrmDenikDgDav"_s;

// "Import dávky": the text sources turned into the work file, or the batch
// file the user picks, shown in the batch form.
void attendedImport(shell::Shell &shell, core::AppContext &context)
{
    // The whole import runs inside the wrapper, so a failure while reading settings, preparing the
    // file or opening the form is shown to the user. A return inside the lambda ends the import
    // but still counts as having run through.
    DiagnosticsPageParts::runShowingFailures(context.prompt, [&] {
        const diagnostics::BatchRuns runs(
            context.connection, context.clock,
            diagnostics::BatchRuns::Settings::read(context.connection, context.registry));
        // An empty path means there is nothing to show. It stays empty when the file dialog is
        // cancelled, and also when the settings are neither from text nor of a kind that picks a
        // single file.
        QString workFile;
        if (runs.settings().fromText) {
            diagnostics::BatchRuns::Prepared prepared;
            {
                // The inner block ends the wait cursor before a problem is reported, so the
                // message does not appear under a busy pointer.
                core::services::WaitCursor wait;
                shell.progress.setPosition(0);
                shell.progress.ProgressPanelShow();
                prepared = runs.prepareAttended([&shell](int line, int lines) {
                    shell.progress.setPosition(lines > 0 ? qRound(100.0 * line / lines) : 0);
                });
                shell.progress.ProgressPanelHide();
            }
            // A problem found during preparation comes back as text, not as an exception, and ends
            // the import before the batch form is opened.
            if (!prepared.problem.isEmpty()) {
                context.prompt.message(prepared.problem);
                return;
            }
            workFile = prepared.workFile;
        } else if (runs.settings().installation
                   != diagnostics::BatchRuns::Installation::MultiFile) {
            // This branch is for sources that are not text and not MultiFile; the dialog starts in
            // the folder from the settings.
            workFile = QFileDialog::getOpenFileName(
                nullptr, QCoreApplication::translate("TfrmMain", "Otevřít soubor dávky *.dbf"),
                runs.settings().folder, u"dbf (*.dbf)"_s);
        }
        if (!workFile.isEmpty())
            shell.screens.open(batchForm, workFile);
    });
}

} // namespace

std::function<void()> unattendedBatchImport(shell::Shell &shell, core::AppContext &context,
                                            std::function<void(const QString &)> logFailure)
{
    // The shell and the context are captured by reference, the failure handler by copy, so the
    // handler may go out of scope in the caller.
    return [&shell, &context, logFailure] {
        core::modules::TDM &dm = ui::forms::dataModules(context).get<core::modules::TDM>();
        // Settings are read inside the job, at each run, so a change made after the job was
        // created applies from the next run on. No exception is caught here; it reaches whoever
        // calls the job.
        diagnostics::BatchRuns runs(
            context.connection, context.clock,
            diagnostics::BatchRuns::Settings::read(context.connection, context.registry));
        runs.runUnattended(dm.loggedUserName(), dm.loggedUserCode(), shell.generalMail, logFailure);
    };
}

void registerDiagnosticsScreens(shell::Shell &shell, core::AppContext &context)
{
    core::ScreenRegistry &screens = shell.screens;
    screens.add({u"TfrmDenikDg"_s,
                 core::ScreenKind::Dialog,
                 u"Denkdiagnostik1"_s,
                 [&context, &screens](const core::ScreenCall &call) {
                     // The machine card hands over how it opens the diary.
                     const bool fromCard = !call.fromMenu && !call.argument.isEmpty();
                     // The flag is true only for a call that did not come from the menu and
                     // carries an argument. A menu call, or one with an empty argument, opens the
                     // diary on its own.
                     return new TfrmDenikDg(context, screens,
                                            diagnostics::DiaryOpening::fromArgument(call.argument),
                                            fromCard, call.owner);
                 },
                 {}});
    screens.add({u"TfrmDenikDgO"_s,
                 core::ScreenKind::Dialog,
                 u"Denkodetdiagnostikostatn1"_s,
                 [&context, &screens](const core::ScreenCall &call) {
                     const bool fromCard = !call.fromMenu && !call.argument.isEmpty();
                     return new TfrmDenikDgO(context, screens,
                                             diagnostics::DiaryOpening::fromArgument(call.argument),
                                             fromCard, call.owner);
                 },
                 {}});
    // This form has an empty third entry where the others name one; attendedImport opens it by its
    // form name, and the argument is the path of the work file.
    screens.add({batchForm,
                 core::ScreenKind::Dialog,
                 {},
                 [&context](const core::ScreenCall &call) {
                     return new TfrmDenikDgDav(context, call.argument, call.owner);
                 },
                 {}});
    screens.add({u"TfrmPrehledDavek"_s,
                 core::ScreenKind::Dialog,
                 u"Pehledimportovanchdvek1"_s,
                 [&context](const core::ScreenCall &call) {
                     return new TfrmPrehledDavek(context, call.owner);
                 },
                 {}});
    screens.addCommand(u"Importdvky1"_s, [&shell, &context] { attendedImport(shell, context); });
    screens.add({u"TfrmCisDG"_s,
                 core::ScreenKind::CodeList,
                 u"selnkdiagnostik1"_s,
                 [&context](const core::ScreenCall &call) {
                     auto *list = new TfrmCisDG(
                         ui::forms::dataModules(context).get<core::modules::TDMdiag>().fftCisDG,
                         context.prompt, call.owner);
                     // The list has to know where it was opened from before the registry gets it,
                     // so the flag is set between construction and return.
                     list->setOpenedFromMenu(call.fromMenu);
                     return list;
                 },
                 {}});
}

} // namespace machines
