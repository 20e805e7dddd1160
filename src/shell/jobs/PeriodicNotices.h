#pragma once

#include "shell/jobs/JobEnvironment.h"

#include <QCoreApplication>
#include <QDateTime>

namespace shell::jobs {

// `Timer1` (every 60 s): what the user should know now. Unread internal
// messages (one notice for what arrived since the last one), a program lock
// set by another user (once per lock), the end of the total plan
// recalculation, and orders waiting for his approval or to be sent. Each
// notice shows once; no tick runs while one of its questions shows.
class PeriodicNotices
{
    Q_DECLARE_TR_FUNCTIONS(PeriodicNotices)

public:
    explicit PeriodicNotices(JobEnvironment environment);

    void Timer1Timer();
    // A new login starts from nothing noticed.
    void reset();

private:
    void unreadMessages();
    void programLock();
    void planRecalculation();
    void ordersToApprove();
    void ordersToSend();
    void sound();

    JobEnvironment m_env;
    bool m_running = false;
    int m_noticedMessage = 0; // the newest unread message already noticed
    QString m_noticedLock;    // the lock already shown
    bool m_sawRecalculation = false;
};

} // namespace shell::jobs
