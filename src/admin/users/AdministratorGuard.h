#pragma once

namespace core::db {
class Connection;
}

namespace admin::users {

// Keeps at least one active administrator (role 1, not blocked): the last one
// is never demoted, blocked, made read-only, deleted or overwritten by a copy.
class AdministratorGuard
{
public:
    explicit AdministratorGuard(core::db::Connection &connection);

    int activeAdministrators() const;
    // Whether the user is an active administrator and no other one exists.
    bool isLastActiveAdministrator(int koduis) const;
    // Whether the user may end up with these values.
    bool allows(int koduis, int typUis, bool blocked) const;

private:
    core::db::Connection &m_connection;
};

} // namespace admin::users
