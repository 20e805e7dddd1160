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

    // Role 1 sees every machine; other roles get their rights filter.
    bool isAdministrator() const { return typUis == 1; }
};

} // namespace handheld::remote
