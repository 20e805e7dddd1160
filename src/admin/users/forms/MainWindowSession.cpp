#include "admin/users/forms/MainWindowSession.h"

#include "core/app/ScreenRegistry.h"

#include <QTimer>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace admin::users {

MainWindowSession::MainWindowSession(QWidget *mainWindow, const core::ScreenRegistry &screens)
    : m_mainWindow(mainWindow)
    , m_screens(screens)
{
}

void MainWindowSession::setReportInterval(int minutes)
{
    if (!m_mainWindow)
        return;
    if (auto *timer = m_mainWindow->findChild<QTimer *>(u"TimerHlas"_s))
        timer->setInterval(minutes * 60000);
}

void MainWindowSession::setInactivityMinutes(int minutes)
{
    if (m_screens.contains(u"AutoMinim"_s))
        m_screens.open(u"AutoMinim"_s, QString::number(minutes));
}

} // namespace admin::users
