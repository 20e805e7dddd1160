/*
 * Answers a matching event by queueing the handler on a zero timer, which drops the call if the
 * watch is destroyed first.
 */
#include "ui/forms/FocusWatch.h"

#include <QTimer>

namespace ui::forms {

FocusWatch::FocusWatch(QObject *owner, QEvent::Type type, std::function<void()> handler)
    : QObject(owner)
    , m_type(type)
    , m_handler(std::move(handler))
{
}

bool FocusWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == m_type)
        QTimer::singleShot(0, this, m_handler);
    return QObject::eventFilter(watched, event);
}

} // namespace ui::forms
