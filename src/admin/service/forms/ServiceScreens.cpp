/*
 * Fills the shell's screen registry with the journal, the SQL editor and the table editor, then
 * calls registerServiceCommands for the commands. Each entry has a factory that builds its dialog
 * when called, and some have a mayOpen check that can refuse the opening beforehand. No dialog is
 * built at registration.
 */
#include "admin/service/forms/ServiceScreens.h"

#include "admin/service/ServiceAccess.h"
#include "admin/service/forms/ServiceCommands.h"
#include "admin/service/forms/TfrmJournal.h"
#include "admin/service/forms/TfrmSQLeditor.h"
#include "admin/service/forms/TfrmSQLskript.h"
#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/db/Connection.h"
#include "core/app/ScreenRegistry.h"
#include "core/modules/TDM.h"
#include "shell/Shell.h"
#include "ui/forms/ScreenServices.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace admin::service {

void registerServiceScreens(shell::Shell &shell, core::AppContext &context)
{
    // The lambdas stored in the screens outlive this call. They hold context by reference, so it
    // must outlive the registry, while fixedArgument is copied into the factory.
    const auto journal = [&context](const QString &formName, const QString &menuItem,
                                    const QString &fixedArgument) {
        core::Screen screen{
            formName,
            core::ScreenKind::Dialog,
            menuItem,
            [&context, fixedArgument](const core::ScreenCall &call) {
                // The caller's argument wins; the fixed one fills in for an empty one, so the
                // second entry starts on SklDokRjou when its call brings no argument.
                return new TfrmJournal(
                    context, call.argument.isEmpty() ? fixedArgument : call.argument, call.owner);
            },
            {}};
        // A register's journal shows only when its record has journal rows.
        screen.mayOpen = [&context](const core::ScreenCall &call) {
            // An argument without a key value gives -1 and passes; just a count of 0 keeps the
            // journal shut.
            return TfrmJournal::presetRows(context, call.argument) != 0;
        };
        return screen;
    };
    shell.screens.add(journal(u"TfrmJournal"_s, u"urnlzmn1"_s, {}));
    shell.screens.add(journal(u"TfrmJournalSklDokR"_s, u"urnlzmndoklad1"_s, u"SklDokRjou"_s));

    shell.screens.add({u"TfrmSQLeditor"_s,
                       core::ScreenKind::Dialog,
                       u"SQLeditor1"_s,
                       [&context, &shell](const core::ScreenCall &call) {
                           return new TfrmSQLeditor(context, shell.gates,
                                                    call.argument == u"toolbar"_s, call.owner);
                       },
                       {}});

    core::Screen tables{
        u"TfrmSQLskript"_s,
        core::ScreenKind::Dialog,
        u"SQLskript1"_s,
        [&context](const core::ScreenCall &call) { return new TfrmSQLskript(context, call.owner); },
        {}};
    tables.mayOpen = [&context, &shell](const core::ScreenCall &) {
        const auto &dm = ui::forms::dataModules(context).get<core::modules::TDM>();
        if (!ServiceAccess::mayChangeData(context.connection, dm.loggedUserRole())) {
            context.prompt.warning(QCoreApplication::translate(
                "admin::service::TfrmSQLskript", "Editor tabulek smí otevřít jen správce."));
            return false;
        }
        // Reached only after the role check, so a user without the right gets the warning and
        // never comes to the gate.
        return shell.gates.PrgServis();
    };
    shell.screens.add(std::move(tables));

    registerServiceCommands(shell, context);
}

} // namespace admin::service
