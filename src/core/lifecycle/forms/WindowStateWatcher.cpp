#include "core/lifecycle/forms/WindowStateWatcher.h"

#include <QEvent>
#include <QWidget>
#include <QWindowStateChangeEvent>

namespace core::lifecycle {

WindowStateWatcher::WindowStateWatcher(QWidget &window)
    : QObject(&window)
    , m_window(window)
{
    window.installEventFilter(this);
}

bool WindowStateWatcher::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_window && event->type() == QEvent::WindowStateChange) {
        const bool was =
            static_cast<QWindowStateChangeEvent *>(event)->oldState().testFlag(Qt::WindowMinimized);
        const bool is = m_window.windowState().testFlag(Qt::WindowMinimized);
        if (is && !was)
            Q_EMIT minimised();
        else if (was && !is)
            Q_EMIT restored();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace core::lifecycle
