#pragma once

#include "handheld/remote/server/RemoteUser.h"

#include <QJsonObject>
#include <QString>
#include <QVariantList>

namespace core {
class Clock;
}
namespace core::db {
class Connection;
}

namespace handheld::remote {

class UserAccess;

// The statements a device may run, by name: the SQL stays on the server, the
// device sends only the name and the values of its parameters, which are
// bound. Values that belong to the logged-in user come from the session; a
// statement keyed by a machine sees only the machines of his rights filter,
// and one that writes needs the rights of the screen that runs it.
class NamedStatements
{
public:
    struct Call
    {
        QString sql;
        QVariantList values;
    };

    // The largest picture and voice note a statement stores (bytes).
    struct BlobLimits
    {
        qint64 photo = 16 * 1024 * 1024;
        qint64 voice = 16 * 1024 * 1024;
        // Items (photos, voice notes) of one report, and their bytes together.
        int reportItems = 12;
        qint64 reportBytes = 64 * 1024 * 1024;
        // The bytes of the items on one user's reports of one day.
        qint64 userDayBytes = 256 * 1024 * 1024;
    };

    // Throws RemoteError for an unknown name, a missing parameter, a right
    // the user lacks, a machine or report outside his filter, a filter that
    // cannot be read or a blob above its limit.
    static Call build(const QString &name, const QJsonObject &parameters, const RemoteUser &user,
                      const UserAccess &access, core::db::Connection &connection,
                      const BlobLimits &limits, const core::Clock &clock);
};

} // namespace handheld::remote
