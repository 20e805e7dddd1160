#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

namespace core {
class Prompt;
}
namespace core::db {
class Connection;
}

namespace core::session {

class MessagingSession;

// The main window's two watches over the other copies: every 30 s whether a
// second login of the same user asks this copy to end (`TimerDoublePrihl`),
// every 60 s how many users are logged in (`PrihlUIS`). Switched on at the end
// of the start-up, off for a log-out and log-in.
class SessionGuard : public QObject
{
    Q_OBJECT

public:
    static constexpr int TimerDoublePrihlInterval = 30000;
    static constexpr int PrihlUISInterval = 60000;

    SessionGuard(db::Connection &connection, Prompt &prompt, MessagingSession &messaging,
                 QString alias, QObject *parent = nullptr);

    // The logged user whose row the double-login watch reads.
    void setLoggedUser(const QString &loginName) { m_loginName = loginName; }

    void start();
    void stop();

    // The timers' jobs.
    void TimerDoublePrihlTimer();
    void PrihlUISTimer();

    // Whether the user of the running total plan recalculation is still
    // connected; false when the clients cannot be read.
    bool JePripojenKdoTransPlan();

    const QTimer &TimerDoublePrihl() const { return m_timerDoublePrihl; }
    const QTimer &PrihlUIS() const { return m_prihlUis; }

Q_SIGNALS:
    // A second login of the same user asked this copy to end.
    void endProgram();
    void loggedUsersChanged(const QString &labelText);
    // The same count, for a window that writes the label in its own language.
    void loggedUsersCounted(int count);

private:
    db::Connection &m_connection;
    Prompt &m_prompt;
    MessagingSession &m_messaging;
    QString m_alias;
    QString m_loginName;
    QTimer m_timerDoublePrihl;
    QTimer m_prihlUis;
};

} // namespace core::session
