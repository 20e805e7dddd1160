/*
 * Restores a window's geometry from the settings on construction and stores it at each hide
 * through an event filter; as the window's child, the object is deleted with it.
 */
#include "admin/users/forms/WindowPlacement.h"

#include <QEvent>
#include <QSettings>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace admin::users {

WindowPlacement::WindowPlacement(QWidget &window, QSettings &registry)
    : QObject(&window)
    , m_window(window)
    , m_registry(registry)
{
    // The window needs its object name by now, since key() is built from it. With nothing stored,
    // the empty byte array restores nothing.
    m_window.restoreGeometry(m_registry.value(key()).toByteArray());
    m_window.installEventFilter(this);
}

QString WindowPlacement::key() const
{
    return m_window.objectName() + u"/Geometry"_s;
}

bool WindowPlacement::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_window && event->type() == QEvent::Hide)
        m_registry.setValue(key(), m_window.saveGeometry());
    return QObject::eventFilter(watched, event);
}

} // namespace admin::users
