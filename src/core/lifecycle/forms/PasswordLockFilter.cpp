#include "core/lifecycle/forms/PasswordLockFilter.h"

#include "core/lifecycle/PasswordLock.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace core::lifecycle {

PasswordLockFilter::PasswordLockFilter(QWidget &window, PasswordLock &lock)
    : QObject(&window)
    , m_window(window)
    , m_lock(lock)
{
    window.installEventFilter(this);
}

bool PasswordLockFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != &m_window || event->type() != QEvent::WindowStateChange || !m_lock.locked())
        return QObject::eventFilter(watched, event);
    const Qt::WindowStates wanted = m_window.windowState();
    if (wanted.testFlag(Qt::WindowMinimized))
        return QObject::eventFilter(watched, event);
    m_window.setWindowState(wanted | Qt::WindowMinimized);
    if (m_lock.unlockDialogOpen()) {
        m_lock.restoreRequested(); // brings the open dialog to the front
    } else if (!m_queued) {
        // The dialog runs from the event loop, not inside the window's own
        // event; requests that arrive before it opens are the same request.
        m_queued = true;
        QTimer::singleShot(0, this, [this, wanted] { unlock(wanted); });
    }
    return true;
}

void PasswordLockFilter::unlock(Qt::WindowStates wanted)
{
    m_queued = false;
    if (!m_lock.restoreRequested())
        return;
    m_window.setWindowState(wanted);
    m_window.activateWindow();
}

} // namespace core::lifecycle
