#pragma once

#include "handheld/remote/server/NamedStatements.h"

#include <QByteArray>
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

// A photo or the voice note of a new failure report, inside the device's
// save transaction: {"PorHlas", "kind" (1, 2 photos, 3 voice note),
// "FileName", "FilePath"} with the item's bytes after the JSON. It writes the
// item's DokumentyHla row through the write policy's checks, then its Pocketa
// blob, in one request; {}. The older form with the bytes in Base64 in the
// JSON is refused with a text asking for the app's update.
class ReportItemCall
{
public:
    static QJsonObject run(const QJsonObject &body, const QByteArray &bytes,
                           const NamedStatements::BlobLimits &limits,
                           core::db::Connection &connection, const UserAccess &access,
                           const RemoteUser &user, const core::Clock &clock);
};

} // namespace handheld::remote
