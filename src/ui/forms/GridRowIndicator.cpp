#include "ui/forms/GridRowIndicator.h"

#include "ui/forms/TSMDBGrid.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyleOptionButton>

namespace ui::forms {

using grid::IndicatorPicture;
using grid::IndicatorWidth;

GridRowIndicator::GridRowIndicator(TSMDBGrid &grid, QWidget *parent)
    : QHeaderView(Qt::Vertical, parent)
    , m_grid(&grid)
{
    setSectionsClickable(false);
    setHighlightSections(false);
}

QSize GridRowIndicator::sizeHint() const
{
    // The column is as wide as the grid says; the header's own hint would
    // measure the first and last hundred rows' contents (a screen's row
    // pictures, read from the rows) only to be replaced.
    if (m_grid)
        return {m_grid->WidthOfIndicator(), defaultSectionSize()};
    return QHeaderView::sizeHint();
}

void GridRowIndicator::drawPicture(QPainter &painter, const QRect &box, IndicatorPicture picture)
{
    const qreal x = box.left();
    const qreal y = box.top();
    const qreal w = box.width();
    const qreal h = box.height();
    const QPointF centre(x + w / 2, y + h / 2);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QColor ink = painter.pen().color();
    painter.setBrush(ink);
    const auto arrow = [&](qreal left) {
        const QPointF points[] = {{left, y}, {x + w - 1, centre.y()}, {left, y + h - 1}};
        painter.drawPolygon(points, 3);
    };
    const auto dot = [&](QPointF at, qreal radius) { painter.drawEllipse(at, radius, radius); };
    switch (picture) {
    case IndicatorPicture::None: break;
    case IndicatorPicture::Current: arrow(x + w / 4); break;
    case IndicatorPicture::CurrentSelected:
        arrow(x + w / 2 - 1);
        dot(QPointF(x + 1.5, centre.y()), 1.5);
        break;
    case IndicatorPicture::Selected: dot(centre, w / 4); break;
    case IndicatorPicture::Editing:
        // A text cursor: the record's text is being changed.
        painter.drawLine(QPointF(centre.x(), y), QPointF(centre.x(), y + h - 1));
        painter.drawLine(QPointF(x + 1, y), QPointF(x + w - 2, y));
        painter.drawLine(QPointF(x + 1, y + h - 1), QPointF(x + w - 2, y + h - 1));
        break;
    case IndicatorPicture::Inserting:
        // A star: a record that is not stored yet.
        painter.drawLine(QPointF(centre.x(), y), QPointF(centre.x(), y + h - 1));
        painter.drawLine(QPointF(x, centre.y()), QPointF(x + w - 1, centre.y()));
        painter.drawLine(QPointF(x + 1, y + 1), QPointF(x + w - 2, y + h - 2));
        painter.drawLine(QPointF(x + w - 2, y + 1), QPointF(x + 1, y + h - 2));
        break;
    }
    painter.restore();
}

void GridRowIndicator::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    // The cell as the style draws a row header, without the row's number.
    QStyleOptionHeader option;
    initStyleOptionForIndex(&option, logicalIndex);
    option.rect = rect;
    style()->drawControl(QStyle::CE_HeaderSection, &option, painter, this);
    if (!m_grid)
        return;

    const int side = std::min(IndicatorWidth::pictureWidth, rect.height() - 2);
    // A screen's picture of the row, fitted into the cell left of the state
    // picture.
    const QVariant decoration =
        model() ? model()->headerData(logicalIndex, Qt::Vertical, Qt::DecorationRole) : QVariant();
    if (decoration.canConvert<QPixmap>()) {
        const QPixmap picture = decoration.value<QPixmap>();
        if (!picture.isNull()) {
            const QRect room = rect.adjusted(1, 1, -side - 2, -1);
            const QSize fitted = picture.size().scaled(room.size(), Qt::KeepAspectRatio);
            QRect target(QPoint(), fitted);
            target.moveCenter(room.center());
            painter->drawPixmap(target, picture);
        }
    }

    const QRect box(rect.right() - side - 1, rect.top() + (rect.height() - side) / 2, side, side);
    painter->setPen(palette().color(QPalette::ButtonText));
    drawPicture(*painter, box, m_grid->indicatorPictureOf(logicalIndex));

    if (m_grid->hasExOption(TSMDBGrid::eoCheckBoxSelect)) {
        QStyleOptionButton check;
        check.initFrom(this);
        const int width = style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, this);
        const int height = style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, this);
        check.rect =
            QRect(rect.left() + 2, rect.top() + (rect.height() - height) / 2, width, height);
        check.state = QStyle::State_Enabled
            | (m_grid->isRowSelected(logicalIndex) ? QStyle::State_On : QStyle::State_Off);
        style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &check, painter, this);
    }
}

void GridRowIndicator::mousePressEvent(QMouseEvent *event)
{
    if (!m_grid || event->button() != Qt::LeftButton) {
        QHeaderView::mousePressEvent(event);
        return;
    }
    // A press on a row's indicator makes the row current.
    m_pressedRow = logicalIndexAt(event->position().toPoint());
    if (m_pressedRow >= 0)
        m_grid->selectRow(m_pressedRow);
}

void GridRowIndicator::mouseMoveEvent(QMouseEvent *event)
{
    // Dragging over the indicator selects nothing.
    if (!m_grid)
        QHeaderView::mouseMoveEvent(event);
}

void GridRowIndicator::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_grid || event->button() != Qt::LeftButton) {
        QHeaderView::mouseReleaseEvent(event);
        return;
    }
    const int row = logicalIndexAt(event->position().toPoint());
    const int pressed = std::exchange(m_pressedRow, -1);
    // eoCheckBoxSelect: releasing on the row's indicator ticks or unticks it.
    if (row >= 0 && row == pressed && m_grid->hasExOption(TSMDBGrid::eoCheckBoxSelect)
        && m_grid->currentIndex().row() == row)
        m_grid->ToggleRowSelection();
}

} // namespace ui::forms
