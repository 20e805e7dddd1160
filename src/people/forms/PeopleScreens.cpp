/*
 * Fills the screen registry with the screens and commands of this area, each under its name and,
 * where it has one, its menu item. Registering opens no window: the lambdas stored here create one
 * on each call, mostly under the call's owner. They hold shell and context by reference, so both
 * must outlive the registry's entries. The personal plan differs from the rest, as its commands
 * share a pointer to the one window that may be open.
 */
#include "people/forms/PeopleScreens.h"

#include "core/services/forms/WaitCursor.h"
#include "core/app/AppContext.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/modules/TDM2.h"
#include "core/services/forms/DesktopServicesOpener.h"
#include "people/forms/PeoplePickerScreens.h"
#include "people/forms/TeamList.h"
#include "people/forms/TfrmCisPovolenkyHlas.h"
#include "people/forms/TfrmOsobniPlan.h"
#include "people/forms/TfrmRozbTyp.h"
#include "people/forms/TfrmDefiniceSmen.h"
#include "people/forms/TfrmKalPrac.h"
#include "people/forms/TfrmTeamDispCas.h"
#include "people/forms/TfrmKalendarSmen.h"
#include "people/forms/TfrmEvidPracDispCas.h"
#include "people/forms/TfrmEvidUdrPrac.h"
#include "people/forms/TfrmPrac.h"
#include "people/forms/TfrmVyberPrac.h"
#include "people/SandrowExport.h"
#include "reporting/forms/PeriodSheetExport.h"
#include "shell/Shell.h"
#include "ui/forms/CodeListScreen.h"
#include "ui/forms/ScreenServices.h"

#include <QApplication>
#include <QPointer>

#include <memory>

using namespace Qt::StringLiterals;

namespace people {

namespace {

const QString workerRegister = QStringLiteral("TfrmPrac");

void registerWorkerRegister(shell::Shell &shell, core::AppContext &context)
{
    core::ScreenRegistry &screens = shell.screens;
    screens.add({workerRegister,
                 core::ScreenKind::EntityRegister,
                 u"Kartapracovnka1"_s,
                 [&shell, &context](const core::ScreenCall &call) -> QWidget * {
                     return new TfrmPrac(shell, context, call.owner);
                 },
                 {}});
    screens.add({u"TfrmEvidPracDispCas"_s,
                 core::ScreenKind::EntityRegister,
                 u"Evidencepracovnhodisponibilnhoasu1"_s,
                 [&screens, &context](const core::ScreenCall &call) -> QWidget * {
                     return new TfrmEvidPracDispCas(context, screens, call.owner);
                 },
                 {}});
    // The check of the workers' available time is the same register, opened
    // as its own item opens it (the user's input filter each time).
    screens.addCommand(u"KontrolaPracDispCas1"_s, [&screens] {
        // The name must stay equal to the menu item given to TfrmEvidPracDispCas above, which is
        // the only link between the two entries.
        screens.openMenuItem(u"Evidencepracovnhodisponibilnhoasu1"_s);
    });
    screens.add({u"TfrmEvidUdrPrac"_s,
                 core::ScreenKind::EntityRegister,
                 u"PRACOVNCI2"_s,
                 [&shell, &context](const core::ScreenCall &call) -> QWidget * {
                     return new TfrmEvidUdrPrac(shell, context, call.owner);
                 },
                 {}});
    // The user administration's new worker: a register of its own on the
    // card with OK, shown modally; true when the worker was stored.
    screens.add({u"TfrmPracNovy"_s, core::ScreenKind::Command, {}, {},
                 [&shell, &context](const QString &) {
                     TfrmPrac window(shell, context, QApplication::activeWindow());
                     // The window is a local variable, so it must not delete itself on closing; it
                     // is destroyed when this function returns, after the result of exec() has
                     // been read.
                     window.setAttribute(Qt::WA_DeleteOnClose, false);
                     // Has to come before exec(), which returns only once the window is closed.
                     window.startNewWorkerEntry();
                     return window.exec() == QDialog::Accepted;
                 }});
}

// The personal plan: one window at a time, shown only with something to show.
void registerPersonalPlan(shell::Shell &shell, core::AppContext &context)
{
    // The lambdas below are copied into several commands and a connection, and the shared_ptr
    // gives all copies the same pointer. QPointer turns null when the window is deleted, however
    // that happens, so none of them reaches a window that is gone.
    auto instance = std::make_shared<QPointer<TfrmOsobniPlan>>();
    const auto show = [&shell, &context, instance](const QString &) {
        core::services::WaitCursor wait;
        // Deleted at once and not closed: with WA_DeleteOnClose a close would put the deletion off
        // to the event loop, and two plans would exist for a while. The old window goes even when
        // the new one turns out to have nothing to show.
        if (*instance)
            delete instance->data();
        // Created without a parent, so no other window deletes it; the connections to the shell
        // below take care of that.
        auto *window = new TfrmOsobniPlan(context, shell.screens);
        wait.restore();
        // Worker number 0 means there is nobody to show a plan for. Otherwise one kind of row is
        // enough: 0 planned and 3 unfinished rows still open the window, 0 and 0 do not.
        if (window->osobniPlanOsCis() == 0
            || (window->planRows() == 0 && window->unfinishedRows() == 0)) {
            // The window was never stored in the shared pointer, which is null at this point, and
            // the caller learns from false that nothing opened.
            delete window;
            return false;
        }
        window->setAttribute(Qt::WA_DeleteOnClose);
        *instance = window;
        // A new login closes it; it never outlives the main window.
        QObject::connect(&shell, &shell::Shell::menuChanged, window, &QWidget::close);
        // The window is the receiver, so the connection ends with it. A plan closed and deleted
        // earlier is therefore not deleted a second time when the shell goes.
        QObject::connect(&shell, &QObject::destroyed, window, [window] { delete window; });
        window->show();
        window->raise();
        return true;
    };
    // The start-up names the form; the menu runs the same opening.
    shell.screens.add({u"TfrmOsobniPlan"_s, core::ScreenKind::Command, {}, {}, show});
    // Same lambda, same shared window: opening the plan from the menu replaces one opened at
    // start-up. Only this entry names a menu item.
    shell.screens.add({u"Osobnpln1"_s, core::ScreenKind::Command, u"Osobnpln1"_s, {}, show});
    // The personal plan on screen reads its rows again (a maintenance entry
    // that closed may have written them off); false when none shows.
    shell.screens.add({u"TfrmOsobniPlanObnovit"_s,
                       core::ScreenKind::Command,
                       {},
                       {},
                       [instance](const QString &) {
                           // The pointer alone is not enough: a closed window is hidden first and
                           // deleted a little later, and in between it must not be read again.
                           if (!*instance || !(*instance)->isVisible())
                               return false;
                           (*instance)->refreshPlan();
                           return true;
                       }});
    // A new user or language closes it.
    QObject::connect(&shell, &shell::Shell::languageChanged, &shell, [instance] {
        // Connected once to the shell and not to a window, since none exists yet at registration;
        // the pointer is checked each time the language changes.
        if (*instance)
            (*instance)->close();
    });
}

} // namespace

void registerPeopleScreens(shell::Shell &shell, core::AppContext &context)
{
    core::ScreenRegistry &screens = shell.screens;
    registerWorkerRegister(shell, context);
    registerPeoplePickers(shell, context);
    screens.add({u"TfrmVyberPrac"_s,
                 core::ScreenKind::Picker,
                 {},
                 [&context](const core::ScreenCall &call) {
                     return new TfrmVyberPrac(context, call.fromMenu, call.owner);
                 },
                 {}});
    screens.add({u"TfrmRozbTyp"_s,
                 core::ScreenKind::CodeList,
                 u"Rozborovtypyhlen1"_s,
                 [&context](const core::ScreenCall &call) {
                     auto *screen = new TfrmRozbTyp(context, call.fromMenu, call.owner);
                     // A report screen picks from one level: "level" or "level\tcode".
                     if (!call.fromMenu && !call.argument.isEmpty())
                         screen->pickLevel(call.argument.section(u'\t', 0, 0).toInt(),
                                           call.argument.section(u'\t', 1));
                     return screen;
                 },
                 {}});
    // Not a code list of the menu: a double click never chooses anything here.
    screens.add({u"TfrmCisPovolenkyHlas"_s,
                 core::ScreenKind::Dialog,
                 u"VbrypropovolenkyFeltrona1"_s,
                 [&context](const core::ScreenCall &call) {
                     return new TfrmCisPovolenkyHlas(context, call.owner);
                 },
                 {}});
    screens.add(
        {u"Sandrow1"_s, core::ScreenKind::Command, u"Sandrow1"_s, {}, [&context](const QString &) {
             reporting::PeriodSheetExport::Hooks hooks;
             hooks.open = [](const QString &path) {
                 core::services::DesktopServicesOpener().openFile(path);
             };
             // The export is a temporary that lives until run() returns, and the result of run()
             // becomes the result of the command. The active window is taken at the time of the
             // call.
             return reporting::PeriodSheetExport(context, std::move(hooks),
                                                 {SandrowExport::sql(), SandrowExport::fileName})
                 .run(QApplication::activeWindow());
         }});
    registerPersonalPlan(shell, context);
    screens.add({u"TfrmDefiniceSmen"_s,
                 core::ScreenKind::Dialog,
                 u"Definicesmn1"_s,
                 [&context](const core::ScreenCall &call) {
                     return new TfrmDefiniceSmen(context, call.owner);
                 },
                 {}});
    screens.add({u"TfrmKalendarSmen"_s,
                 core::ScreenKind::Dialog,
                 u"Kalendsmn1"_s,
                 [&context, &shell](const core::ScreenCall &call) {
                     return new TfrmKalendarSmen(context, shell.screens, call.owner);
                 },
                 {}});
    screens.add({u"TfrmTeamDispCas"_s,
                 core::ScreenKind::Dialog,
                 u"Naplovndisponibilnhoasu1"_s,
                 [&context, &shell](const core::ScreenCall &call) {
                     return new TfrmTeamDispCas(context, shell.screens, call.owner);
                 },
                 {}});
    screens.add(
        {u"TfrmKalPrac"_s,
         core::ScreenKind::Dialog,
         u"KalPrac1"_s,
         [&context](const core::ScreenCall &call) { return new TfrmKalPrac(context, call.owner); },
         {}});
    // The lambda names the dataset to list and is given the data modules as a parameter, so
    // nothing is fetched at registration. Its return type has to stay a reference: plain auto
    // would return the dataset by value instead of the one held in TDM2.
    screens.add(ui::forms::codeListScreen(TfrmCisTeam, u"selnktm1"_s, context,
                                          [](core::data::DataModules &m) -> auto & {
                                              return m.get<core::modules::TDM2>().nxCisTeam;
                                          }));
}

} // namespace people
