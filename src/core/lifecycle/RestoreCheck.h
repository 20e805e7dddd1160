#pragma once

#include <QString>

#include <functional>

namespace core {
struct AppContext;
}
namespace core::login {
class LoginUi;
class PasswordHash;
} // namespace core::login

namespace core::lifecycle {

// The password asked again when the minimised program is restored: the
// logged user's own password lets the work go on; another user's own password
// makes him take the program over; three wrong passwords or a blocked user
// end the program.
class RestoreCheck
{
public:
    // Log out and in again in quick mode with the user who typed his password.
    using TakeOver = std::function<void(const QString &loginName)>;

    RestoreCheck(AppContext &context, const login::PasswordHash &hasher, login::LoginUi &ui,
                 TakeOver takeOver);

    // Shows the login with the logged user's name; false when the program is to end.
    bool run(const QString &loggedUser);

private:
    AppContext &m_context;
    const login::PasswordHash &m_hasher;
    login::LoginUi &m_ui;
    TakeOver m_takeOver;
};

} // namespace core::lifecycle
