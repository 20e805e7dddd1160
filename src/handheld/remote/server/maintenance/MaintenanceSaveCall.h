#pragma once

#include <QJsonObject>

namespace core {
class Clock;
}
namespace core::db {
class Connection;
}

namespace handheld::remote {

struct RemoteUser;
class UserAccess;

// The handheld's maintenance saves as calls of the service: the entry is
// checked against the user's rights (mniUdrzba, his machines, the linked
// report's machine, the store) and saved whole on the server's
// connection. A refused or failed issue answers {"issueError"} or
// {"issueRefused"} with nothing written; any other failure is the call's
// error, with nothing written either.
class MaintenanceSaveCall
{
public:
    static QJsonObject repair(const QJsonObject &body, int maxRows,
                              core::db::Connection &connection, const UserAccess &access,
                              const RemoteUser &user, const core::Clock &clock);
    // A prevention also needs mniPlanovani; {"planMissing"} or {"abandoned":
    // text} with nothing written when its plan row or further series is gone.
    static QJsonObject prevention(const QJsonObject &body, int maxRows,
                                  core::db::Connection &connection, const UserAccess &access,
                                  const RemoteUser &user, const core::Clock &clock);
    // A further work period of an open multi-day record: mniPlanovani too.
    static QJsonObject multiDay(const QJsonObject &body, int maxRows,
                                core::db::Connection &connection, const UserAccess &access,
                                const RemoteUser &user, const core::Clock &clock);
};

} // namespace handheld::remote
