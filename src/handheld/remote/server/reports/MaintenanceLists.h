#pragma once

#include "handheld/remote/server/NamedStatements.h"

#include <optional>

namespace core {
class Clock;
}

namespace handheld::remote {

// The report and plan lists whose conditions the server puts together from
// what it knows of the user: his machine-rights filter, his stored report and
// plan filters, his new-report condition (Uis.FiltrHlas3) and the named plan
// filters, each read by the filter language over the list's table. The device
// names the list, its variant and the variant's values; it never sends a
// condition.
class MaintenanceLists
{
public:
    // The statement of a list this class answers, or none for another name.
    // Throws RemoteError for a missing parameter or a stored condition the
    // language refuses ("Filter error:" and the reason), never a wider list.
    static std::optional<NamedStatements::Call>
    build(const QString &name, const QJsonObject &parameters, const RemoteUser &user,
          const UserAccess &access, core::db::Connection &connection, const core::Clock &clock);
};

} // namespace handheld::remote
