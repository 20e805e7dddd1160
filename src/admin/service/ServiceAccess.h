#pragma once

namespace core::db {
class Connection;
}

namespace admin::service {

// Who may change data past the screens (the SQL editor's change mode, the
// table editor, deleting journal rows): an administrator, role 1 whose
// rights hold the service menu.
class ServiceAccess
{
public:
    static bool mayChangeData(const core::db::Connection &connection, int role);
};

} // namespace admin::service
