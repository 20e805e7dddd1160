#include "core/lifecycle/PasswordLock.h"

#include "core/lifecycle/CurrentUser.h"
#include "core/lifecycle/LifecycleWindows.h"
#include "core/login/UnlockUi.h"

namespace core::lifecycle {

namespace {

// Marks the unlock dialog open for as long as it runs, also when it throws.
class DialogOpen
{
public:
    explicit DialogOpen(bool &flag)
        : m_flag(flag)
    {
        m_flag = true;
    }
    ~DialogOpen() { m_flag = false; }
    DialogOpen(const DialogOpen &) = delete;
    DialogOpen &operator=(const DialogOpen &) = delete;

private:
    bool &m_flag;
};

} // namespace

PasswordLock::PasswordLock(LockWindow &window, login::UnlockUi &ui, Prompt &prompt,
                           login::UnlockDialogLogic::Handler onUnlock)
    : m_window(window)
    , m_ui(ui)
    , m_prompt(prompt)
    , m_onUnlock(std::move(onUnlock))
{
}

void PasswordLock::Zamenaplikace1Click(const CurrentUser &user, const QString &loggedUser)
{
    if (user.HesloMax)
        m_window.minimise();
    else
        Lock(loggedUser);
}

void PasswordLock::Lock(const QString &loggedUser)
{
    m_loggedUser = loggedUser;
    m_window.minimise();
    m_locked = true;
}

bool PasswordLock::restoreRequested()
{
    if (!m_locked)
        return true;
    if (m_dialogOpen) {
        m_ui.raiseUnlockDialog();
        return false;
    }
    login::UnlockDialogLogic logic(m_prompt, m_onUnlock);
    bool unlocked = false;
    {
        const DialogOpen open(m_dialogOpen);
        unlocked = m_ui.showUnlockDialog(logic, m_loggedUser);
    }
    if (unlocked) {
        m_locked = false;
        m_failures = 0;
        return true;
    }
    // Each dialog takes one password; the count across dialogs keeps the
    // password from being guessed without end.
    if (!logic.refused() || ++m_failures >= attemptNumber)
        m_window.endProgram();
    return false;
}

} // namespace core::lifecycle
