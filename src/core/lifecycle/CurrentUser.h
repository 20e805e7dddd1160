#pragma once

#include "core/login/UserRow.h"

namespace core::db {
class Connection;
}

namespace core::lifecycle {

// The logged user as the shut-down, the minimise and restore handlers and the
// log-out and log-in see him: his `Uis` row and the two idle settings of his
// `UisParam` row. Replaced after every login.
struct CurrentUser
{
    login::UserRow row;
    int AutoMinim = 0;     // idle minutes before the program minimises, 0 = off
    bool HesloMax = false; // ask for the password when the program is restored

    // The user's idle settings from `UisParam`; both off when he has no row.
    void readSettings(const db::Connection &connection);
    // "VELMARIS (<full name> - <login name>)", the window and application title.
    QString title() const;
};

// Whether logins and logouts are recorded in `Login` (`Param.ZapisLogin`).
bool ZapisLogin(const db::Connection &connection);

} // namespace core::lifecycle
