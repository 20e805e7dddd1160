/*
 * Measures how long the watched objects have received no key press or left click, and signals when
 * the limit is reached. eventFilter() moves the start time on activity, and a one-second timer
 * runs check(), which compares the elapsed seconds with the limit. After completion, m_completed
 * silences check() until the next activity. No time is measured before setActive(true).
 */
#include "core/lifecycle/InactivityWatcher.h"

#include "core/app/Clock.h"

#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>

#include <algorithm>

namespace core::lifecycle {

namespace {

bool isSystemKey(const QKeyEvent &event)
{
    // Any key pressed with Alt held counts as a system key, so it does not restart the idle time.
    return event.modifiers().testFlag(Qt::AltModifier) || event.key() == Qt::Key_Alt
        || event.key() == Qt::Key_F10;
}

bool isActivity(const QEvent &event)
{
    switch (event.type()) {
    case QEvent::KeyPress: return !isSystemKey(static_cast<const QKeyEvent &>(event));
    case QEvent::MouseButtonPress:
        return static_cast<const QMouseEvent &>(event).button() == Qt::LeftButton;
    default: return false;
    }
}

} // namespace

InactivityWatcher::InactivityWatcher(const Clock &clock, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
{
    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, &InactivityWatcher::check);
}

void InactivityWatcher::watch(QObject *target)
{
    target->installEventFilter(this);
}

void InactivityWatcher::setLimit(int minutes, int seconds)
{
    m_minutes = minutes;
    m_seconds = seconds;
    // 2 minutes and 30 seconds give 150; widening before multiplying avoids int overflow.
    m_total = qint64(minutes) * 60 + seconds;
    restart();
}

void InactivityWatcher::setInactivityMin(int minutes)
{
    minutes = std::clamp(minutes, 0, maxMinutes);
    // Setting the same value again must not restart the running measurement, which setLimit()
    // would do.
    if (minutes != m_minutes)
        setLimit(minutes, m_seconds);
}

void InactivityWatcher::setInactivitySec(int seconds)
{
    seconds = std::clamp(seconds, 0, 59);
    if (seconds != m_seconds)
        setLimit(m_minutes, seconds);
}

void InactivityWatcher::setActive(bool active)
{
    if (active == m_active)
        return;
    // Must be set before restart(), which does nothing while the watcher is inactive.
    m_active = active;
    if (active) {
        m_timer.start();
        restart();
    } else {
        m_timer.stop();
    }
}

void InactivityWatcher::restart()
{
    if (!m_active)
        return;
    m_start = m_clock.now();
    Q_EMIT resetTimer();
}

void InactivityWatcher::check()
{
    if (!m_active || m_completed)
        return;
    // A clock set back counts as no idle time rather than wrapping round.
    m_diffSec = std::max<qint64>(0, m_start.secsTo(m_clock.now()));
    Q_EMIT inactivityStep();
    // With no receiver connected, completion is not recorded and the steps go on being signalled.
    if (m_diffSec >= m_total
        && isSignalConnected(QMetaMethod::fromSignal(&InactivityWatcher::inactivityComplete))) {
        // Set before the signal: if a receiver runs its own event loop, the timer can call check()
        // again, which then returns at once.
        m_completed = true;
        restart();
        Q_EMIT inactivityComplete();
    }
}

void InactivityWatcher::registerActivity()
{
    restart();
    // Lets check() report completion again after the next idle period.
    m_completed = false;
}

bool InactivityWatcher::eventFilter(QObject *watched, QEvent *event)
{
    if (isActivity(*event))
        registerActivity();
    // The event is only observed; the base class returns false, so it still reaches its target.
    return QObject::eventFilter(watched, event);
}

} // namespace core::lifecycle
