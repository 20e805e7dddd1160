#pragma once

#include "admin/users/SessionControls.h"

class QWidget;

namespace core {
class ScreenRegistry;
}

namespace admin::users {

// The running program's timer and watcher as the main window keeps them: its
// new-report timer `TimerHlas`, and the idle watcher through the command
// "AutoMinim" the window's lifecycle registers.
class MainWindowSession : public SessionControls
{
public:
    MainWindowSession(QWidget *mainWindow, const core::ScreenRegistry &screens);

    void setReportInterval(int minutes) override;
    void setInactivityMinutes(int minutes) override;

private:
    QWidget *m_mainWindow;
    const core::ScreenRegistry &m_screens;
};

} // namespace admin::users
