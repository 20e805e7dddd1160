/*
 * Runs two independent timers that poll for other copies: one asks the database, through
 * DoubleLogin, whether this copy has to end, the other counts logged-in users from the messaging
 * server's client list. Both report through signals and leave the reaction to the receiver.
 * setLoggedUser should come before start, since the login check passes on whatever name is stored
 * at the time of the tick.
 */
#include "core/session/SessionGuard.h"

#include "core/db/DbError.h"
#include "core/messaging/RegisteredClientList.h"
#include "core/session/DoubleLogin.h"
#include "core/session/LoggedUsers.h"
#include "core/session/MessagingSession.h"
#include "core/session/TransPlanOwner.h"

#include <QDebug>

namespace core::session {

SessionGuard::SessionGuard(db::Connection &connection, Prompt &prompt, MessagingSession &messaging,
                           QString alias, QObject *parent)
    : QObject(parent)
    , m_connection(connection)
    , m_prompt(prompt)
    , m_messaging(messaging)
    , m_alias(std::move(alias))
{
    // Only the intervals are set here; nothing ticks until start() is called, and the first check
    // comes one full interval after that.
    m_timerDoublePrihl.setInterval(TimerDoublePrihlInterval);
    m_prihlUis.setInterval(PrihlUISInterval);
    connect(&m_timerDoublePrihl, &QTimer::timeout, this, &SessionGuard::TimerDoublePrihlTimer);
    connect(&m_prihlUis, &QTimer::timeout, this, &SessionGuard::PrihlUISTimer);
}

void SessionGuard::start()
{
    m_timerDoublePrihl.start();
    m_prihlUis.start();
}

void SessionGuard::stop()
{
    m_timerDoublePrihl.stop();
    m_prihlUis.stop();
}

void SessionGuard::TimerDoublePrihlTimer()
{
    bool end = false;
    try {
        end = DoubleLogin(m_connection, m_prompt).TimerDoublePrihlTimer(m_loginName);
    } catch (const db::DbError &error) {
        // Nothing may leave a timer's slot; the next tick tries again.
        qWarning() << "double-login check failed:" << error.what();
        return;
    }
    // Both timers are stopped before the signal, so no further tick can repeat the request while
    // the receiver is still closing the program.
    if (end) {
        stop();
        Q_EMIT endProgram();
    }
}

void SessionGuard::PrihlUISTimer()
{
    const auto clients = m_messaging.GetMessagingClients();
    // When the list is unreadable or empty nothing is emitted, so the last count stays displayed
    // and does not drop to zero during a server outage.
    if (clients && clients->count() > 0) {
        const int count = LoggedUsers::countOnAlias(*clients, m_alias);
        Q_EMIT loggedUsersChanged(LoggedUsers::labelText(count));
        Q_EMIT loggedUsersCounted(count);
    }
}

bool SessionGuard::JePripojenKdoTransPlan()
{
    const auto clients = m_messaging.GetMessagingClients();
    // The short circuit keeps the database from being queried when there is no client list to
    // compare with.
    return clients && TransPlanOwner::JePripojenKdoTransPlan(*clients, m_alias, m_connection);
}

} // namespace core::session
