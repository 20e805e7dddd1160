#pragma once

#include <QString>

namespace handheld::remote {

// The user a session was opened for; statements take his values from here,
// never from the device.
struct RemoteUser
{
    int kodUis = 0;
    int typUis = 0;
    QString loginName;
    qint64 osCis = 0; // his personal number, for his own plan rows
    // His stored password hash at the login: another one later means a new
    // password, which ends the session.
    QString storedHash;

    // Role 1 sees every machine; other roles get their rights filter.
    bool isAdministrator() const { return typUis == 1; }
};

} // namespace handheld::remote
