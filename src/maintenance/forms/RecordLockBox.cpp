/*
 * Filters the events of the lock box and its inner widgets so that mouse and key input never
 * reaches them. A left release inside the watched widget runs the toggle of RecordLock instead,
 * with errors shown through the prompt.
 */
#include "maintenance/forms/RecordLockBox.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/modules/TDM.h"
#include "maintenance/register/RecordLock.h"
#include "ui/forms/ScreenServices.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

namespace maintenance {

// The box is the parent, so the filter lives exactly as long as the box it serves.
RecordLockBox::RecordLockBox(core::AppContext &context, QWidget &box)
    : QObject(&box)
    , m_context(context)
{
    box.installEventFilter(this);
    // Covers the children present now, at any depth; one added later would need the filter
    // installed too.
    for (QWidget *inner : box.findChildren<QWidget *>())
        inner->installEventFilter(this);
}

bool RecordLockBox::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonRelease: {
        auto *widget = qobject_cast<QWidget *>(watched);
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // Dragging off the widget before releasing cancels the click.
        if (widget && mouse->button() == Qt::LeftButton
            && widget->rect().contains(mouse->position().toPoint()))
            dbZamekMouseDown();
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease: return true;
    default: return QObject::eventFilter(watched, event);
    }
}

void RecordLockBox::dbZamekMouseDown()
{
    core::data::runShowingErrors(&m_context.prompt, [this] {
        performed::RecordLock(ui::forms::dataModules(m_context).get<core::modules::TDM>(),
                              m_context.prompt, m_context.clock)
            .toggle();
    });
}

} // namespace maintenance
