#include "core/services/forms/WaitCursor.h"

#include "core/services/CursorByName.h"

#include <QCursor>
#include <QGuiApplication>

namespace core::services {

void WaitCursor::setBusy(bool busy)
{
    if (busy)
        QGuiApplication::setOverrideCursor(QCursor(CursorByName(u"wait")));
    else
        QGuiApplication::restoreOverrideCursor();
}

} // namespace core::services
