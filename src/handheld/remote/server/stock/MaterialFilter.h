#pragma once

#include "handheld/remote/server/NamedStatements.h"

#include <optional>

namespace handheld::remote {

// tblMatCisFiltr: the material list narrowed by a stored material filter
// (UISFiltr, File 'MatCis', SqlWhere), read by the filter language over the
// catalogue's columns; the device names the filter, never its condition.
class MaterialFilter
{
public:
    // The statement for that name, none for another. Throws RemoteError for
    // a missing filter or one the language refuses ("Filter error:").
    static std::optional<NamedStatements::Call> build(const QString &name,
                                                      const QJsonObject &parameters,
                                                      core::db::Connection &connection,
                                                      const core::Clock &clock);
};

} // namespace handheld::remote
