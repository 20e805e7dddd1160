/*
 * Qt stacks override cursors, so the constructor's one push needs exactly one pop; m_shown ensures
 * it when restore() runs before the destructor.
 */
#include "core/services/forms/WaitCursor.h"

#include "core/services/CursorByName.h"

#include <QCursor>
#include <QGuiApplication>

namespace core::services {

WaitCursor::WaitCursor()
{
    QGuiApplication::setOverrideCursor(QCursor(CursorByName(u"wait")));
}

WaitCursor::~WaitCursor()
{
    restore();
}

void WaitCursor::restore()
{
    if (m_shown)
        QGuiApplication::restoreOverrideCursor();
    m_shown = false;
}

} // namespace core::services
