#pragma once

namespace admin::users {

// What the user's own parameters change in the running program: the interval
// of the main window's new-report timer and the inactivity watcher.
class SessionControls
{
public:
    virtual ~SessionControls() = default;
    virtual void setReportInterval(int minutes) = 0;
    // 0 switches the watcher off.
    virtual void setInactivityMinutes(int minutes) = 0;
};

} // namespace admin::users
