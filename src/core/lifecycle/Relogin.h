#pragma once

#include "core/login/StartupLogin.h"
#include "core/login/UserRow.h"

#include <QCoreApplication>
#include <QString>

class QSettings;

namespace core {
struct AppContext;
}
namespace core::login {
class LoginUi;
class PasswordHash;
struct LoginSession;
} // namespace core::login

namespace core::lifecycle {

class ReloginWindow;
struct CurrentUser;

// Log out and in again (`OdhlasitPrihlasit`): another user, or the same one,
// takes the running program over. The old user's logout is recorded, his
// screens closed and timers stopped; after the login the new user's rights,
// settings, filters, toolbar and timers are applied through the window.
class Relogin
{
    Q_DECLARE_TR_FUNCTIONS(TfrmMain)

public:
    // Per-installation settings in the workstation's settings store.
    struct Options
    {
        // Quick mode shows the login dialog, drops the registration at once
        // and cancels unfinished entries.
        bool resetInstallation = false;
        // The menu item and the exit button use quick mode.
        bool quickUserChange = false;

        static Options read(const QSettings &registry);
    };

    enum class Starter { MainWindow, ExitButton };
    enum class Result {
        Declined,    // the question answered No: nothing changed
        Stopped,     // ended half-way; the window keeps the empty menu
        ProgramEnds, // the window was asked to end the program
        LoggedIn,
    };

    // Seconds the wait for the other copy of a user to end may take: two
    // ticks of its double-login timer and a margin.
    static constexpr int doubleLoginWaitSeconds = 65;
    static constexpr int doubleLoginPauseMs = 500;

    Relogin(AppContext &context, login::LoginSession &session, CurrentUser &user,
            const login::PasswordHash &hasher, login::ConnectionIdentity connection,
            login::LoginUi &ui, ReloginWindow &window, Options options);

    // Normal mode asks first and shows the login dialog; quick mode asks
    // nothing and, except on a reset installation, takes over the user the
    // restore check named.
    Result OdhlasitPrihlasit(bool quick, Starter starter, const QString &takenOverUser = {});

    // The menu item "Odhlášení / přihlášení nového uživatele".
    Result menuItemClicked()
    {
        return OdhlasitPrihlasit(m_options.quickUserChange, Starter::MainWindow);
    }

private:
    bool login(bool quick, const QString &takenOverUser);
    bool takeOver(const QString &loginName);
    Result applyUser(const QString &oldName);
    // False when the program is to end.
    bool doubleLogin(const login::UserRow &user, const QString &oldName);
    void waitForOtherCopy(int userCode);
    Result endProgram();

    AppContext &m_context;
    login::LoginSession &m_session;
    CurrentUser &m_user;
    const login::PasswordHash &m_hasher;
    login::ConnectionIdentity m_connection;
    login::LoginUi &m_ui;
    ReloginWindow &m_window;
    Options m_options;
};

} // namespace core::lifecycle
