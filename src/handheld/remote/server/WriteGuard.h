#pragma once

#include "handheld/remote/server/RemoteWriter.h"
#include "handheld/remote/server/WritePolicy.h"

namespace handheld::remote {

class UserAccess;

// A device's write against the write policy and the user who sends it: the
// table, key list and operation a screen writes, only the columns it writes,
// the rights of the role, and stores and machines within his rights, in the
// values written and in the rows an update or delete finds. Throws
// RemoteError; nothing has been written then.
class WriteGuard
{
public:
    // The policy's rule of the write's table and key list; refuses a table
    // no screen writes before anything else is looked at.
    static const WriteRule &ruleOf(const QJsonObject &write);
    static void check(const QJsonObject &write, const RemoteWriter::Statement &statement,
                      core::db::Connection &connection, const UserAccess &access);
};

} // namespace handheld::remote
