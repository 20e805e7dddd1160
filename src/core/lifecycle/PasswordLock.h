#pragma once

#include "core/login/UnlockDialogLogic.h"

#include <QString>

namespace core {
class Prompt;
}
namespace core::login {
class UnlockUi;
}

namespace core::lifecycle {

class LockWindow;
struct CurrentUser;

// Locks the running program behind the logged user's password: the program
// goes down and a request to bring it back opens the unlock dialog, which lets
// it through only with the right password. A wrong password keeps it down;
// the third one, a cancelled dialog or the dialog's close timer end the program.
class PasswordLock
{
public:
    static constexpr int attemptNumber = 3;

    PasswordLock(LockWindow &window, login::UnlockUi &ui, Prompt &prompt,
                 login::UnlockDialogLogic::Handler onUnlock);

    // The menu item "Zaheslování": a user who is asked for his password on
    // every restore anyway only has the program minimised; everybody else gets the lock.
    void Zamenaplikace1Click(const CurrentUser &user, const QString &loggedUser);

    // Minimises the program and holds it locked for the user's name.
    void Lock(const QString &loggedUser);

    bool locked() const { return m_locked; }
    bool unlockDialogOpen() const { return m_dialogOpen; }

    // The main window is asked to show or come back: true lets the request
    // through (not locked, or unlocked now); false holds it back.
    bool restoreRequested();

private:
    LockWindow &m_window;
    login::UnlockUi &m_ui;
    Prompt &m_prompt;
    login::UnlockDialogLogic::Handler m_onUnlock;
    QString m_loggedUser;
    bool m_locked = false;
    bool m_dialogOpen = false;
    int m_failures = 0;
};

} // namespace core::lifecycle
