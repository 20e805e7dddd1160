/*
 * Counts, by one parameterised query, the Stroje rows whose PripojenK equals the machine number;
 * none gives 0.
 */
#include "machines/AttachedTools.h"

#include "core/db/Connection.h"

using namespace Qt::StringLiterals;

namespace machines {

int attachedToolCount(core::db::Connection &connection, const QString &machine)
{
    return connection.scalar(u"SELECT COUNT(*) FROM Stroje WHERE PripojenK = ?"_s, {machine})
        .toInt();
}

} // namespace machines
