#pragma once

#include "handheld/remote/server/RemoteUser.h"

#include <QJsonObject>
#include <QString>
#include <QVariantList>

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

    // Throws RemoteError for an unknown name, a missing parameter, a right
    // the user lacks, a machine outside his filter or a filter that cannot be read.
    static Call build(const QString &name, const QJsonObject &parameters, const RemoteUser &user,
                      const UserAccess &access, core::db::Connection &connection);
};

} // namespace handheld::remote
