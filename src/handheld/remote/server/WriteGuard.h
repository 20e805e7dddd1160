#pragma once

#include "handheld/remote/server/RemoteWriter.h"
#include "handheld/remote/server/WritePolicy.h"

#include "core/filter/SqlCondition.h"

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
    // The longest text a device writes into one column (a report's text and
    // journal included).
    static constexpr qsizetype maxTextChars = 32000;

    // The policy's rule of the write's table and key list; refuses a table
    // no screen writes before anything else is looked at.
    static const WriteRule &ruleOf(const QJsonObject &write);
    // The write with the columns the server takes from the machine in place
    // of the device's values.
    static QJsonObject withMachineValues(const QJsonObject &write,
                                         core::db::Connection &connection);
    // Checks the write; for an update or delete also the condition that keeps
    // it to rows of his stores and machines, where the key does not say.
    static core::filter::SqlCondition
    check(const QJsonObject &write, core::db::Connection &connection, const UserAccess &access);
    // A failure report on one of his machines.
    static void requireReport(core::db::Connection &connection, const UserAccess &access,
                              const QString &porHlas);
    // After an update or delete under that condition touched no row: refuses
    // when a row its key finds lies outside his rights.
    static void requireRows(const QJsonObject &write, const RemoteWriter::Statement &statement,
                            core::db::Connection &connection, const UserAccess &access);
};

} // namespace handheld::remote
