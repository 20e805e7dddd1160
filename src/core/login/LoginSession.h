#pragma once

#include "core/login/TAcces.h"

#include <QString>

#include <memory>
#include <vector>

namespace core::login {

// One row of the main window's small user list.
struct UserListEntry
{
    int KodUIS = 0;
    QString JmenoUIS;
    bool operator==(const UserListEntry &) const = default;
};

// What a login leaves for the rest of the program: the rights object, the
// login name, and the user list. Owned by the program next to its context;
// replaced as a whole by the next login.
struct LoginSession
{
    std::unique_ptr<TAcces> Acces;
    QString LoggedUser;  // the name of the last successful login
    QString vLoggedUser; // the name taken by the after-login step
    std::vector<UserListEntry> mmdUIS;
};

} // namespace core::login
