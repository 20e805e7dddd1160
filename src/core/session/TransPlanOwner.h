#pragma once

#include <QString>

namespace core::db {
class Connection;
}
namespace core::messaging {
class RegisteredClientList;
}

namespace core::session {

// Whether the user who started the running total plan recalculation
// (`Param.KdoTransPlan`, a full name) still has a desktop copy registered on
// this database.
class TransPlanOwner
{
public:
    static bool JePripojenKdoTransPlan(const messaging::RegisteredClientList &clients, const QString &alias,
                                       db::Connection &connection);
};

} // namespace core::session
