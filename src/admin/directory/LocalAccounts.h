#pragma once

#include "admin/directory/DirectoryAccount.h"

#include <optional>
#include <vector>

struct passwd;

namespace admin::directory {

// The user accounts of this computer from the system's account database:
// accounts with a uid of 1000 or more (below them are the system's own
// services; 65534 is "nobody"), the full name and comment from the GECOS
// field, an account whose shell refuses logins counted as disabled.
class LocalAccounts
{
public:
    static std::vector<DirectoryAccount> all();
    // The account of this name with its details, whatever its uid; only the
    // name when the system does not know it.
    static DirectoryAccount named(const QString &name);
    // The account one entry describes, none for a system account.
    static std::optional<DirectoryAccount> account(const passwd &entry);
    // The computer's name, the domain its accounts are recorded under.
    static QString computerName();
};

} // namespace admin::directory
