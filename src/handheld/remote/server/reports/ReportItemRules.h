#pragma once

#include "handheld/remote/server/NamedStatements.h"

#include <QByteArray>

namespace core {
class Clock;
}
namespace core::db {
class Connection;
}

namespace handheld::remote {

struct RemoteUser;

// What a photo or the voice note of a failure report must be before it is
// stored, however it came: within its size, a picture or a WAVE file by its
// content, and the report's items and the user's day within their number and
// bytes. Throw RemoteError; nothing is written then.
namespace ReportItemRules {

// Any stored photo or voice note, a machine's or a material's picture too.
void requireSize(qint64 bytes, bool voice, const NamedStatements::BlobLimits &limits);
// An item of report porHlas, already within its size.
void require(core::db::Connection &connection, qint64 porHlas, const QByteArray &bytes, bool voice,
             const NamedStatements::BlobLimits &limits, const RemoteUser &user,
             const core::Clock &clock);

} // namespace ReportItemRules

} // namespace handheld::remote
