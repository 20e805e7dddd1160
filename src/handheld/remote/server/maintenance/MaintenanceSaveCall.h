#pragma once

#include "handheld/remote/server/maintenance/EntryItemStage.h"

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
// error, with nothing written either. The photos and voice note the save
// names come ahead of it through stageItem; the save takes them whatever its
// outcome.
class MaintenanceSaveCall
{
public:
    struct ItemLimits
    {
        qint64 photoBytes = 0;
        qint64 voiceBytes = 0;
        // The items on his maintenance records written today, the ones he
        // holds for his next save and this one together.
        qint64 userDayBytes = 0;
    };
    // A photo or the voice note for the session's next save (mniUdrzba):
    // {"kind", "name"} with the item's bytes after the JSON, measured, then
    // read by its content; {}. The older form with the bytes in Base64 in the
    // JSON ("data") is refused with a text asking for the app's update.
    static QJsonObject stageItem(const QJsonObject &body, const QByteArray &bytes,
                                 const ItemLimits &limits, EntryItemStage &stage,
                                 EntryItemStage::Budget &budget, core::db::Connection &connection,
                                 const UserAccess &access, const RemoteUser &user,
                                 const core::Clock &clock);
    static QJsonObject repair(const QJsonObject &body, int maxRows, EntryItemStage &stage,
                              core::db::Connection &connection, const UserAccess &access,
                              const RemoteUser &user, const core::Clock &clock);
    // A prevention also needs mniPlanovani; {"planMissing"} or {"abandoned":
    // text} with nothing written when its plan row or further series is gone.
    static QJsonObject prevention(const QJsonObject &body, int maxRows, EntryItemStage &stage,
                                  core::db::Connection &connection, const UserAccess &access,
                                  const RemoteUser &user, const core::Clock &clock);
    // A further work period of an open multi-day record: mniPlanovani too.
    static QJsonObject multiDay(const QJsonObject &body, int maxRows, EntryItemStage &stage,
                                core::db::Connection &connection, const UserAccess &access,
                                const RemoteUser &user, const core::Clock &clock);
};

} // namespace handheld::remote
