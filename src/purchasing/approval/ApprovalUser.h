#pragma once

#include <QString>

namespace core::db {
class Connection;
}

namespace purchasing::approval {

// A user as the approval names and reaches him: his full name (his login
// name when it is empty), his phones and his mail address, trimmed.
struct ApprovalUser
{
    int code = 0;
    QString fullName;
    QString tel1;
    QString tel2;
    QString mail;

    static ApprovalUser read(const core::db::Connection &connection, int code);
};

} // namespace purchasing::approval
