#pragma once

#include <QCoreApplication>

#include <functional>

namespace core {
struct AppContext;
}

namespace core::lifecycle {

class IdleWindow;
class InactivityWatcher;
struct CurrentUser;

// The main window's handlers around the inactivity watcher `AutoMinim`: the
// countdown, the automatic minimise at its end, and the application's
// minimise and restore, which asks for the password again when the user
// wants it (`UisParam.HesloMax`).
class MinimiseRestore
{
    Q_DECLARE_TR_FUNCTIONS(TfrmMain)

public:
    struct Callbacks
    {
        // The password asked again on restore; false when the program is to end.
        std::function<bool()> reauthenticate;
        // Log out and in again at the end of the idle time (reset installations).
        std::function<void()> relogin;
    };

    MinimiseRestore(AppContext &context, IdleWindow &window, InactivityWatcher &watcher,
                    const CurrentUser &user, bool resetInstallation, Callbacks callbacks);

    // After a login: the watcher takes the user's idle minutes and counts when
    // they are above 0, together with the countdown label.
    void startForUser();
    // Log out and in again, lost connection: the watcher stops and the label goes.
    void stop();

    void AutoMinimInactivityStep();
    void AutoMinimInactivityComplete();
    void applicationMinimised();
    void applicationRestored();

    // The countdown: "minimalizace za " and the seconds left, never below 0.
    static QString countdownText(int autoMinimMinutes, qint64 idleSeconds);

private:
    AppContext &m_context;
    IdleWindow &m_window;
    InactivityWatcher &m_watcher;
    const CurrentUser &m_user;
    bool m_resetInstallation;
    Callbacks m_callbacks;
};

} // namespace core::lifecycle
