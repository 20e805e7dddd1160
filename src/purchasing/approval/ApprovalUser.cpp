/*
 * Reads a user by code with two independent queries, so a user without a UisParam row still gets a
 * name, and a code found in neither table yields a record holding just the code.
 */
#include "purchasing/approval/ApprovalUser.h"

#include "core/db/Connection.h"
#include "core/db/ResultRows.h"

using namespace Qt::StringLiterals;

namespace purchasing::approval {

ApprovalUser ApprovalUser::read(const core::db::Connection &connection, int code)
{
    ApprovalUser user;
    user.code = code;
    const auto names =
        connection.select(u"SELECT CELEJMENO, JMENOUIS FROM Uis WHERE KODUIS = ?"_s, {code});
    if (names->next()) {
        // Trimmed before the test, so a name of spaces alone also falls back to JMENOUIS.
        user.fullName = names->value(0).toString().trimmed();
        if (user.fullName.isEmpty())
            user.fullName = names->value(1).toString().trimmed();
    }
    const auto settings =
        connection.select(u"SELECT Mail, Tel1, Tel2 FROM UisParam WHERE KodUIS = ?"_s, {code});
    if (settings->next()) {
        user.mail = settings->value(0).toString().trimmed();
        user.tel1 = settings->value(1).toString();
        user.tel2 = settings->value(2).toString();
    }
    return user;
}

} // namespace purchasing::approval
