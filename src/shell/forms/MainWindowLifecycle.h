#pragma once

#include "core/lifecycle/ApplicationErrorHandler.h"
#include "core/lifecycle/CurrentUser.h"
#include "core/lifecycle/InactivityWatcher.h"
#include "core/lifecycle/LifecycleWindows.h"
#include "core/lifecycle/MinimiseRestore.h"
#include "core/lifecycle/PasswordLock.h"
#include "core/lifecycle/Relogin.h"
#include "core/lifecycle/RestoreCheck.h"
#include "core/lifecycle/ShutDown.h"
#include "core/lifecycle/forms/WindowStateWatcher.h"
#include "core/messaging/RegisteredClientList.h"

#include <QObject>

#include <functional>
#include <optional>

namespace shell {

class TfrmMain;

// The main window as the shut-down, error, idle and log-out-and-in services
// see it. Owns those services and the logged user they share; what lies
// outside the window (messaging, session timers, data modules, the program
// lock) comes in as the program's services.
class MainWindowLifecycle final : public QObject,
                                  public core::lifecycle::ShutDownWindow,
                                  public core::lifecycle::ErrorWindow,
                                  public core::lifecycle::IdleWindow,
                                  public core::lifecycle::ReloginWindow,
                                  public core::lifecycle::LockWindow
{
    Q_OBJECT

public:
    // The program's parts the window reaches; an unset one is a part that does nothing.
    struct Services
    {
        std::function<void()> removeRegistration;
        std::function<std::optional<core::messaging::RegisteredClientList>()> registeredClients;
        std::function<void(int userCode)> registerClient;
        // The logged user's row in the data modules and the session guard.
        std::function<void(const core::login::UserRow &user)> setLoggedUser;
        // The session guard's timers.
        std::function<void()> startSessionTimers;
        std::function<void()> stopSessionTimers;
        std::function<void()> rebuild;
        std::function<bool()> programLock;
        std::function<void()> packTables;
        // An unfinished maintenance entry taken back without its questions.
        std::function<void()> cancelOpenEntries;
        // The password change form, for a password past its age.
        std::function<void()> changePassword;
    };

    struct Login
    {
        core::login::LoginSession &session;
        const core::login::PasswordHash &hasher;
        core::login::ConnectionIdentity connection;
        core::login::LoginUi &ui;
        core::lifecycle::Relogin::Options options;
        // The unlock dialog of the password lock ("Zaheslování").
        core::login::UnlockUi &unlockUi;
    };

    MainWindowLifecycle(core::AppContext &context, TfrmMain &window, Login login,
                        Services services);
    // The window's destruction: the transaction rolled back, the connection
    // closed, the rights object freed.
    ~MainWindowLifecycle() override;

    core::lifecycle::CurrentUser &user() { return m_user; }
    core::lifecycle::InactivityWatcher &watcher() { return m_watcher; }
    core::lifecycle::MinimiseRestore &minimiseRestore() { return m_minimiseRestore; }
    core::lifecycle::Relogin &relogin() { return m_relogin; }
    core::lifecycle::ApplicationErrorHandler &errorHandler() { return m_errorHandler; }
    core::lifecycle::PasswordLock &passwordLock() { return m_passwordLock; }

    // The end of the start-up: the logged user's row and idle settings, and
    // the idle watch for him.
    void startUser(const core::login::UserRow &row);
    // The window's close query.
    bool closeQuery();

    // ProgramEnd
    void endProgram() override;
    // ShutDownWindow
    bool failureReportUnsaved() override;
    void showFailureReports() override;
    void restoreWindow() override;
    void closeScreens() override;
    void stopBlinking() override;
    // ErrorWindow
    void stopTimers() override;
    void closeEditingScreens() override;
    void packTables() override;
    bool databaseOpen() override;
    bool hasTypedValues() override;
    QString keepTypedValues() override;
    // IdleWindow
    void minimise() override;
    void setApplicationTitle(const QString &title) override;
    void showCountdown(bool visible) override;
    void setCountdownText(const QString &text) override;
    bool colourButtonVisible() override;
    void enablePasswordChange(bool enabled) override;
    void repaintToolbar() override;
    // ReloginWindow
    void removeRegistration() override;
    std::optional<core::messaging::RegisteredClientList> registeredClients() override;
    void registerClient(int userCode) override;
    void leaveUser() override;
    void closeScreens(bool cancelEntries) override;
    bool programLock() override;
    void rebuild() override;
    void waitForPlanRecalculation() override;
    void pauseBriefly() override;
    void setLoggedUser(const core::login::UserRow &user) override;
    void setLoggedUserCount(int count) override;
    void applyRights(const core::login::UserRow &user) override;
    void applySettings(const core::login::UserRow &user) override;
    void applyFilters(const core::login::UserRow &user) override;
    void startTimers(const core::login::UserRow &user) override;
    void showMainMenu() override;
    void finishLogin(const core::login::UserRow &user) override;

private:
    core::AppContext &m_context;
    TfrmMain &m_window;
    core::login::LoginSession &m_session;
    Services m_services;
    bool m_ending = false;
    bool m_mailTimer = false; // this workstation sends the mail queue

    core::lifecycle::CurrentUser m_user;
    core::lifecycle::InactivityWatcher m_watcher;
    core::lifecycle::ShutDown m_shutDown;
    core::lifecycle::ApplicationErrorHandler m_errorHandler;
    core::lifecycle::Relogin m_relogin;
    core::lifecycle::RestoreCheck m_restoreCheck;
    core::lifecycle::MinimiseRestore m_minimiseRestore;
    core::lifecycle::PasswordLock m_passwordLock;
    // Go with the window, which they filter.
    core::lifecycle::WindowStateWatcher *m_stateWatcher;
};

} // namespace shell
