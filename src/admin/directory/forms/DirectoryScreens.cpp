#include "admin/directory/forms/DirectoryScreens.h"

#include "admin/directory/InstallationSettings.h"
#include "admin/directory/ServiceCode.h"
#include "admin/directory/forms/TfrmDomena.h"
#include "admin/directory/forms/TfrmLDAP.h"
#include "admin/directory/forms/TfrmLogin.h"
#include "admin/directory/forms/TfrmPrevodMeny.h"
#include "admin/directory/forms/TfrmPrgServis.h"
#include "admin/directory/forms/TfrmZaloha.h"
#include "core/app/AppContext.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/db/Connection.h"
#include "core/login/OsAccount.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMarchiv.h"
#include "ui/forms/ScreenServices.h"

#include <QSqlQuery>
#include "shell/Shell.h"

using namespace Qt::StringLiterals;

namespace admin::directory {

void registerDirectoryScreens(shell::Shell &shell, core::AppContext &context,
                              const QString &installationFile)
{
    core::ScreenRegistry &screens = shell.screens;
    screens.add({u"TfrmPrgServis"_s,
                 core::ScreenKind::Dialog,
                 {},
                 [&context, installationFile](const core::ScreenCall &call) {
                     const InstallationSettings settings(installationFile);
                     return new TfrmPrgServis(ServiceCodeCheck(ServiceCode::fromSettings(settings),
                                                               context.clock, context.prompt),
                                              call.owner);
                 },
                 {}});
    shell.gates.serviceCodeDialog = [&screens] { return screens.open(u"TfrmPrgServis"_s); };

    screens.add({u"TfrmZaloha"_s,
                 core::ScreenKind::Dialog,
                 u"Kontrolazlohovn1"_s,
                 [&context, &shell](const core::ScreenCall &call) {
                     return new TfrmZaloha(context.connection, context.clock, context.prompt,
                                           shell.userCode(), call.owner);
                 },
                 {}});
    // The start-up check: the form is shown only when it found no backup.
    screens.add({u"StartupBackupCheck"_s,
                 core::ScreenKind::Command,
                 {},
                 {},
                 [&context, &shell](const QString &) {
                     const BackupCheck settings(context.connection, context.clock, context.prompt,
                                                shell.userCode());
                     if (!settings.runsAtStart())
                         return false;
                     TfrmZaloha form(context.connection, context.clock, context.prompt,
                                     shell.userCode());
                     if (!form.check().found())
                         form.exec();
                     return true;
                 }});

    screens.add({u"TfrmLDAP"_s,
                 core::ScreenKind::Dialog,
                 u"LDAP1"_s,
                 [&context, installationFile](const core::ScreenCall &call) {
                     return new TfrmLDAP(LdapSettingsStore(context.connection,
                                                           InstallationSettings(installationFile)),
                                         context.prompt, call.owner);
                 },
                 {}});

    screens.add({u"TfrmDomena"_s,
                 core::ScreenKind::Dialog,
                 u"Uivateldomny1"_s,
                 [&context, installationFile](const core::ScreenCall &call) {
                     static const core::login::SystemOsAccount account;
                     const LdapSettings settings =
                         LdapSettingsStore(context.connection,
                                           InstallationSettings(installationFile))
                             .load();
                     return new TfrmDomena(context, AccountDirectory(settings, context.prompt),
                                           account, call.owner);
                 },
                 {}});

    // The login log: the user's own, or every user's.
    const auto loginLog = [&context, &shell](const core::ScreenCall &call, bool own) {
        core::data::DataModules &modules = ui::forms::dataModules(context);
        std::optional<TfrmLogin::OwnLog> ownLog;
        if (own) {
            QSqlQuery user = context.connection.exec(
                u"SELECT CELEJMENO, JMENOUIS FROM Uis WHERE KODUIS = ?"_s, {shell.userCode()});
            ownLog = TfrmLogin::OwnLog{shell.userCode(),
                                       user.next() ? user.value(0).toString() : QString(),
                                       user.value(1).toString()};
        }
        return new TfrmLogin(modules.get<core::modules::TDM>().tblLogin,
                             modules.get<core::modules::TDMarchiv>().nxLoginA, context, ownLog,
                             call.owner);
    };
    screens.add({u"TfrmLogin"_s,
                 core::ScreenKind::Dialog,
                 u"Pehledpihlen1"_s,
                 [loginLog](const core::ScreenCall &call) { return loginLog(call, true); },
                 {}});
    screens.add({u"TfrmLoginAll"_s,
                 core::ScreenKind::Dialog,
                 u"Pehledpuhlen1"_s,
                 [loginLog](const core::ScreenCall &call) { return loginLog(call, false); },
                 {}});

    screens.add({u"TfrmPrevodMeny"_s,
                 core::ScreenKind::Dialog,
                 u"PEVODZKLADNMNYVVELMARISU1"_s,
                 [&context, &shell](const core::ScreenCall &call) {
                     return new TfrmPrevodMeny(context.connection, context.prompt, shell.progress,
                                               call.owner);
                 },
                 {}});
}

} // namespace admin::directory
