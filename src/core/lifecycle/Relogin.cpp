/*
 * Swaps the user of a running program in a fixed order: the old user is logged out, his screens
 * and timers are stopped, the new one logs in, the connection is rebuilt and the new user is
 * applied to the window. OdhlasitPrihlasit() drives this; login() fills the session, and
 * applyUser() finds the row through the session's vLoggedUser and copies it into the shared
 * CurrentUser. Until that copy CurrentUser still describes the old user, which the logout record
 * relies on. The helpers returning bool answer false when the program is to end.
 */
#include "core/lifecycle/Relogin.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/db/Connection.h"
#include "core/lifecycle/ApplicationErrorHandler.h"
#include "core/lifecycle/CurrentUser.h"
#include "core/lifecycle/LifecycleWindows.h"
#include "core/lifecycle/LoginRecord.h"
#include "core/login/LoginDialogLogic.h"
#include "core/login/LoginLog.h"
#include "core/login/LoginSession.h"
#include "core/login/LoginSettings.h"
#include "core/login/LoginUi.h"
#include "core/login/TdtmLogin.h"
#include "core/login/UserAccounts.h"
#include "core/login/UserCheck.h"
#include "core/messaging/RegisteredClientList.h"
#include "core/session/LoggedUsers.h"

#include <QSettings>

#include <exception>

using namespace Qt::StringLiterals;

namespace core::lifecycle {

// A key absent from the store reads as false, so an installation without these settings gets
// normal mode from the menu item.
Relogin::Options Relogin::Options::read(const QSettings &registry)
{
    Options options;
    options.resetInstallation = registry.value(u"Relogin/ResetInstallation"_s, false).toBool();
    options.quickUserChange = registry.value(u"Relogin/QuickUserChange"_s, false).toBool();
    return options;
}

Relogin::Relogin(AppContext &context, login::LoginSession &session, CurrentUser &user,
                 const login::PasswordHash &hasher, login::ConnectionIdentity connection,
                 login::LoginUi &ui, ReloginWindow &window, Options options)
    : m_context(context)
    , m_session(session)
    , m_user(user)
    , m_hasher(hasher)
    , m_connection(std::move(connection))
    , m_ui(ui)
    , m_window(window)
    , m_options(options)
{
}

Relogin::Result Relogin::endProgram()
{
    m_window.endProgram();
    return Result::ProgramEnds;
}

Relogin::Result Relogin::OdhlasitPrihlasit(bool quick, Starter starter,
                                           const QString &takenOverUser)
{
    // True only for quick mode on a reset installation. It decides the early removal of the
    // registration, the cancelling of entries, the neutral title and the empty old name below.
    const bool resetQuick = quick && m_options.resetInstallation;

    // Errors of this phase go to the application's error handler.
    if (!quick && starter != Starter::ExitButton
        && m_context.prompt.ask(
               tr("Chcete se opravdu odhlásit a přihlásit se pod jiným uživatelem?", "IDS_595"))
            != Prompt::Answer::Yes)
        return Result::Declined;
    if (resetQuick)
        m_window.removeRegistration();
    m_window.leaveUser();
    // Written before the new login is tried, so the old user's logout is already stored if that
    // login fails and the program ends.
    if (ZapisLogin(m_context.connection))
        LoginRecord(m_context.connection)
            .close(m_user.row.KODUIS, m_user.row.CELEJMENO, m_context.clock.now());

    // A failure while closing the screens ends the change with a message: no login is attempted,
    // and the program is not asked to end.
    try {
        m_window.closeScreens(resetQuick && starter == Starter::MainWindow);
    } catch (const std::exception &) {
        m_context.prompt.message(tr("Chyba odhlášení", "IDS_597"), Prompt::Icon::None);
        return Result::Stopped;
    }
    m_window.stopTimers();

    // Taken now because applyUser() replaces m_user.row. The empty name on a quick reset matches
    // no user, so doubleLogin() asks about another copy even when the same user comes back,
    // instead of refusing him.
    const QString oldName = resetQuick ? QString() : m_user.row.JMENOUIS;
    if (resetQuick)
        m_window.setApplicationTitle(u"VELMARIS"_s);
    if (!login(quick, takenOverUser))
        return endProgram();

    m_window.rebuild();
    // Without JeLogin the change stops with no user applied and the program stays open, whereas a
    // refused program lock ends it.
    if (!m_context.JeLogin)
        return Result::Stopped;
    if (!m_window.programLock())
        return endProgram();
    return applyUser(oldName);
}

bool Relogin::login(bool quick, const QString &takenOverUser)
{
    // Quick mode without a name (the menu item or exit button of a quick user
    // change) has nobody to take over: the login dialog asks who comes.
    if (quick && !m_options.resetInstallation && !takenOverUser.isEmpty())
        return takeOver(takenOverUser);

    login::UserAccounts accounts(m_context.connection);
    login::LoginLog log(m_context.baseFolder, m_context.clock);
    login::UserCheck check(accounts, log, m_context.prompt, m_hasher);
    login::LoginDialogLogic logic(accounts, check, m_context.prompt,
                                  login::LoginSettings::read(m_context.connection).RFID);
    if (!m_ui.showLoginDialog(logic, m_session.LoggedUser, {}))
        return false;
    const QString name = logic.loggedInName();
    login::LoginDialogLogic::rememberLastUser(m_context.registry, name, m_connection.aliasName);
    m_session.LoggedUser = name;
    login::StartupLogin afterLogin(m_context, m_session, m_hasher, m_connection, m_ui, {});
    afterLogin.secffDataAfterLogin(name);
    return true;
}

// The user who typed his own password at the restore check gets a rights
// object and login name of his own; without them he would work under the
// previous user's code and role.
bool Relogin::takeOver(const QString &loginName)
{
    login::TdtmLogin dtmLogin(m_context.connection, m_context.prompt);
    auto acces = dtmLogin.CreateAccesObject(loginName, m_connection.aliasName,
                                            m_connection.protocol, m_connection.serverName);
    if (!acces)
        return false;
    // The session is changed only once the rights object exists, so a failed takeover leaves the
    // previous rights and names in it.
    m_session.Acces = std::move(acces);
    m_session.LoggedUser = loginName;
    m_session.vLoggedUser = loginName;
    return true;
}

Relogin::Result Relogin::applyUser(const QString &oldName)
{
    // One try covers the whole setup of the new user: an exception at any step ends the program,
    // so nobody goes on working with only part of his rights, settings or filters applied.
    try {
        m_window.waitForPlanRecalculation();
        const auto row =
            login::UserAccounts(m_context.connection).findByName(m_session.vLoggedUser);
        if (!row) {
            // Never go on under the previous user's row.
            m_context.prompt.error(
                tr("Zadaný uživatel nenalezen v tabulce uživatelů !", "strSErrAccesNoUIS"));
            return endProgram();
        }
        m_window.setLoggedUser(*row);
        // readSettings() and title() are given no user, so the new row has to be in m_user before
        // they are called.
        m_user.row = *row;
        m_user.readSettings(m_context.connection);
        m_window.setApplicationTitle(m_user.title());
        // Comes before registerClient(), so the list of clients is read before this copy registers
        // under the new user.
        if (!doubleLogin(*row, oldName))
            return endProgram();
        m_window.registerClient(row->KODUIS);
        m_window.applyRights(*row);
        m_window.applySettings(*row);
        m_window.applyFilters(*row);
        m_window.startTimers(*row);
        // Recorded after the rights, settings, filters and timers; if one of them throws, no login
        // row is written.
        if (ZapisLogin(m_context.connection))
            LoginRecord(m_context.connection)
                .open(row->KODUIS, row->CELEJMENO, m_context.clock.now());
        m_window.showMainMenu();
        m_window.finishLogin(*row);
    } catch (const std::exception &error) {
        m_context.prompt.error(tr("Chyba spuštění Velmarisu! Zkuste znovu.", "IDS_369"));
        m_context.prompt.message(ApplicationErrorHandler::errorText(error), Prompt::Icon::None);
        return endProgram();
    }
    return Result::LoggedIn;
}

bool Relogin::doubleLogin(const login::UserRow &user, const QString &oldName)
{
    // Stays empty both when the window has no list and when reading it throws; the check is then
    // skipped and the login allowed.
    std::optional<messaging::RegisteredClientList> clients;
    try {
        clients = m_window.registeredClients();
    } catch (const std::exception &) {
        // The label keeps its count; the login goes on.
    }
    if (!clients)
        return true;
    const QString &alias = m_connection.aliasName;
    // This copy is still registered under the previous user and is counted.
    m_window.setLoggedUserCount(session::LoggedUsers::countOnAlias(*clients, alias));
    if (!session::LoggedUsers::desktopCopyOf(*clients, alias, user.KODUIS))
        return true;
    const QString already = tr("Jste již jednou do Velmarisu přihlášen!", "IDS_93");
    // A user who returns under the same name, ignoring case ("ABC" and "abc" are equal), is
    // refused; under a different name he may have the other copy ended.
    if (oldName.compare(m_session.vLoggedUser, Qt::CaseInsensitive) == 0) {
        m_context.prompt.warning(already);
        return false;
    }
    if (m_context.prompt.ask(already + u'\n'
                                 + tr("Chcete ukončit Vaše předchozí přihlášení?", "IDS_24"),
                             Prompt::Buttons::YesNo, Prompt::Icon::Warning)
        != Prompt::Answer::Yes)
        return false;
    // The flag belongs to the user code and not to one copy, so it must be down again before this
    // copy goes on as that user.
    m_context.connection.exec(u"UPDATE Uis SET DoubleUIS = ? WHERE KODUIS = ?"_s,
                              {true, user.KODUIS});
    m_context.prompt.warning(
        tr("Do 30s dojde k ukončení duplicitního přihlášení.", "IDS_345") + u'\n'
        + tr("Stiskněte OK a vyčkejte prosím na automatické přihlášení!", "IDS_346"));
    // The login continues whether the other copy answered or the wait ran out, since the flag is
    // down in both cases.
    waitForOtherCopy(user.KODUIS);
    return true;
}

// The other copy clears the flag and ends at its next double-login tick. When
// it does not (it has gone, or its timer is off) the flag is cleared here:
// left set, it would end this copy at its own next tick.
void Relogin::waitForOtherCopy(int userCode)
{
    const QString read = u"SELECT DoubleUIS FROM Uis WHERE KODUIS = ?"_s;
    // 65 * 1000 / 500 allows at most 130 reads. The loop adds up nominal pauses and does not
    // measure time, so slow queries or longer pauses stretch the real wait.
    for (int waited = 0; waited < doubleLoginWaitSeconds * 1000; waited += doubleLoginPauseMs) {
        // Read before the first pause, so a flag already cleared costs no waiting; a NULL converts
        // to false and ends the wait too.
        if (!m_context.connection.scalar(read, {userCode}).toBool())
            return;
        m_window.pauseBriefly();
    }
    m_context.connection.exec(u"UPDATE Uis SET DoubleUIS = ? WHERE KODUIS = ?"_s,
                              {false, userCode});
}

} // namespace core::lifecycle
