#pragma once

#include <QString>

#include <optional>

namespace core {
class Clock;
class Prompt;
} // namespace core
namespace core::db {
class Connection;
}
namespace core::login {
class PasswordHash;
}

namespace admin::directory {

// The start-up's take-over of the operating-system account it runs under
// (the automatic login's AddLoggedUser): adds it as a new user and, when the
// user was made from the template user, keeps the marker that the main
// window's first showing consumes to copy the template's settings.
class LoggedAccountTakeOver
{
public:
    LoggedAccountTakeOver(core::db::Connection &connection, core::Prompt &prompt,
                          const core::Clock &clock, const core::login::PasswordHash &hasher);

    // True when the account became a user.
    bool addLoggedUser(const QString &loginName, const QString &domain);

    // The new user still waiting for the template's settings.
    std::optional<int> pendingUser() const { return m_pendingUser; }
    // Copies the template's settings to the pending user (one transaction)
    // and clears the marker; nothing without one.
    void completeFromTemplate();

private:
    core::db::Connection &m_connection;
    core::Prompt &m_prompt;
    const core::Clock &m_clock;
    const core::login::PasswordHash &m_hasher;
    std::optional<int> m_pendingUser;
};

} // namespace admin::directory
