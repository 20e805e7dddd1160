#pragma once

#include "core/startup/StatusLine.h"
#include "core/startup/UserStart.h"

#include <QDateTime>
#include <QString>

namespace core::startup {

// What the start-up sequence leaves for the main window to show: whether the
// program is ready, has stopped with the empty menu, or is to end, and the
// values of the labels, caption and timers it worked out on the way.
struct StartupOutcome
{
    enum class End {
        Ready,     // the real menu, the toolbar shown, the splash freed
        Stopped,   // the window keeps its empty menu and can only be closed
        Terminate, // the program ends
    };

    End end = End::Stopped;
    int step = 0; // steps begun

    // Step 2: the money display format when more than two decimals are kept.
    QString moneyFormat;
    // Step 6.
    QString installationCode;
    QString userFilesFolder; // ends with a separator

    // Steps 8 to 11, and 43 for the previous login.
    StatusLine status;
    bool clockDiffers = false;
    QDateTime serverTime;
    QDateTime localTime;
    UserStart::Look look; // colours and the SMS button
    QString dateFormat;   // the program's short date format
    QString caption;      // "VELMARIS (<full name> - <login name>)"
    // Step 12: the users logged in on the database; -1 when not counted.
    int loggedUsers = -1;
    // Step 19: hide tbDoc, tbOsobniMenu and tbZmenaHesla.
    bool helpDeskVersion = false;

    // Step 34: the new-failure-report timer; 0 leaves it off.
    int timerHlasInterval = 0;
    // Step 34: idle minutes before the program minimises; 0 is off.
    int autoMinimMinutes = 0;
    // Step 41: this workstation sends the queued mail.
    bool mailTimer = false;
};

} // namespace core::startup
