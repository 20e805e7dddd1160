#pragma once

#include <QString>

#include <functional>

namespace core {
class Prompt;
}

namespace core::login {

struct LoginSession;

// The OK of the login form in unlock mode: the typed password goes to the
// unlock handler. A right one closes the form with OK, a wrong one closes it
// at once as cancelled, so the program stays locked until the next try.
class UnlockDialogLogic
{
public:
    // Answers whether the typed password unlocks.
    using Handler = std::function<bool(const QString &password)>;

    // Without a handler nothing unlocks.
    UnlockDialogLogic(Prompt &prompt, Handler onUnlock);

    // True: close with OK. An error inside the handler is shown and refuses.
    bool pressOk(const QString &passwordBox);

    // Whether a check refused the password (as against a form closed by
    // Cancel or its close timer, which end the program).
    bool refused() const { return m_refused; }

    // The unlock handler of the user's login: the logged user's own password.
    // Nobody logged in refuses.
    static bool secffDataUnlock(const LoginSession &session, const QString &password);

private:
    Prompt &m_prompt;
    Handler m_onUnlock;
    bool m_refused = false;
};

} // namespace core::login
