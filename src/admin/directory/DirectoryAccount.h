#pragma once

#include <QString>

namespace admin::directory {

// One account of a directory or of the local computer, as the domain-users
// screen lists it.
struct DirectoryAccount
{
    QString userName;
    QString fullName;
    QString description;
    bool disabled = false;
};

} // namespace admin::directory
