/*
 * Puts an event filter on the table's corner button to draw a triangle over it and to open the
 * grid's popup on a press. Events of other objects, and those not handled here, go on to QObject.
 */
#include "ui/forms/GridIndicatorCorner.h"

#include "ui/forms/GridPopupMenu.h"
#include "ui/forms/TSMDBGrid.h"

#include <QMouseEvent>
#include <QPainter>

namespace ui::forms {

namespace {

constexpr int triangleWidth = 7;

} // namespace

GridIndicatorCorner::GridIndicatorCorner(TSMDBGrid &grid)
    : QObject(&grid)
    , m_grid(grid)
{
    // The view's corner button is its only direct child button.
    for (QAbstractButton *child :
         grid.findChildren<QAbstractButton *>(Qt::FindDirectChildrenOnly)) {
        // The button's class is private to Qt, so it can only be told by its class name.
        if (child->inherits("QTableCornerButton"))
            m_button = child;
    }
    if (m_button) {
        m_button->installEventFilter(this);
        m_watched = m_button.data();
    }
}

bool GridIndicatorCorner::offersPopup() const
{
    return m_grid.hasExOption(TSMDBGrid::eoStandardPopup) && m_grid.dataset()
        && m_grid.dataset()->isActive();
}

bool GridIndicatorCorner::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_watched)
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::Paint && m_grid.hasExOption(TSMDBGrid::eoStandardPopup)) {
        // The button's own drawing first, the triangle over it.
        static_cast<QObject *>(m_button.data())->event(event);
        QPainter painter(m_button);
        painter.setPen(Qt::black);
        painter.setBrush(Qt::black);
        const QRect area = m_button->rect();
        const int left = area.center().x() - triangleWidth / 2;
        const int top = area.center().y() - triangleWidth / 4;
        // With a width of 7 the top edge runs from left to left + 6 and the tip is at left + 3,
        // three pixels lower.
        const QPoint points[] = {{left, top},
                                 {left + triangleWidth - 1, top},
                                 {left + triangleWidth / 2, top + triangleWidth / 2}};
        painter.drawPolygon(points, 3);
        // Letting the event through would draw the button again over the triangle.
        return true;
    }
    if (event->type() == QEvent::MouseButtonPress && offersPopup()) {
        auto *press = static_cast<QMouseEvent *>(event);
        GridPopupMenu *popup = m_grid.popupMenu();
        popup->prepare();
        popup->exec(press->globalPosition().toPoint());
        // Consumed, so the table does not select all its cells.
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace ui::forms
