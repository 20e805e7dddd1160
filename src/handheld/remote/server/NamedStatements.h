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

// The statements a device may run, by name: the SQL stays on the server, the
// device sends only the name and the values of its parameters, which are
// bound. Values that belong to the logged-in user come from the session.
class NamedStatements
{
public:
    struct Call
    {
        QString sql;
        QVariantList values;
    };

    // Throws RemoteError for an unknown name or a missing parameter, and
    // FilterError when the user's machine filter cannot be read.
    static Call build(const QString &name, const QJsonObject &parameters, const RemoteUser &user,
                      core::db::Connection &connection, const core::Clock &clock);
};

} // namespace handheld::remote
