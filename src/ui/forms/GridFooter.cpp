/*
 * Paints a strip of sunken cells, one for each shown column, with the text that cellText() makes
 * from the column's footerValue. Positions come from the grid's horizontal header at each paint,
 * so the strip keeps no geometry of its own and has to be repainted when columns move, scroll or
 * change width. Scrolling columns are drawn first under a clip, then the fixed ones at the left.
 */
#include "ui/forms/GridFooter.h"

#include "core/data/DisplayFormat.h"
#include "core/services/Money.h"
#include "ui/forms/TSMDBGrid.h"

#include <QHeaderView>
#include <QLocale>
#include <QPainter>

namespace ui::forms {

GridFooter::GridFooter(TSMDBGrid &grid)
    : QWidget(&grid)
    , m_grid(grid)
{
}

GridFooter &GridFooter::of(const TSMDBGrid &grid)
{
    // The grid must already have its footer as a direct child, since the result is dereferenced.
    return *grid.findChild<GridFooter *>(QString(), Qt::FindDirectChildrenOnly);
}

QColor GridFooter::colour() const
{
    // An invalid colour means none is set, so passing one to setColour() goes back to the palette.
    return m_colour.isValid() ? m_colour : palette().color(QPalette::Button);
}

void GridFooter::setColour(const QColor &colour)
{
    m_colour = colour;
    update();
}

QString GridFooter::cellText(const TSMDBGrid &grid, int logicalIndex)
{
    const grid::GridColumn *column = grid.columnAt(logicalIndex);
    // No column gives an empty text; a column without a total still passes through
    // footerDisplay(), with an empty value.
    if (!column || column->footerValue.isNull())
        return column ? column->footerDisplay({}) : QString();
    const QVariant &value = column->footerValue;
    QString text;
    if (value.metaType() == QMetaType::fromType<core::services::Money>()) {
        // "#,##0.00": thousands grouped, hundredths with ties to even; the
        // footer's own text names the currency where the screen wants it.
        QLocale locale;
        // Clearing the omit flag forces grouping even where the default locale leaves it out:
        // 1234.5 becomes 1,234.50 in an English locale.
        locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
        text =
            locale.toString(value.value<core::services::Money>().hundredths().toDouble(), 'f', 2);
    } else if (value.typeId() == QMetaType::Double)
        text = QLocale().toString(value.toDouble(), 'f', 2);
    else if (value.typeId() == QMetaType::QDate)
        text = core::data::formatDate(value.toDate());
    else
        text = value.toString();
    return column->footerDisplay(text);
}

void GridFooter::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), colour());
    painter.setPen(Qt::black);
    painter.drawLine(0, 0, width(), 0);
    const QHeaderView *header = m_grid.horizontalHeader();
    const int offset = m_grid.verticalHeader()->isVisible() ? m_grid.verticalHeader()->width() : 0;
    // The right edge of the fixed columns. With a row header of 20 and fixed columns of 50 and 70
    // it is 140. Hidden sections add nothing.
    int fixedRight = offset;
    for (int position = 0; position < m_grid.fixedCols(); ++position) {
        const int logical = m_grid.logicalIndexOf(position);
        if (logical >= 0 && !header->isSectionHidden(logical))
            fixedRight += header->sectionSize(logical);
    }
    const auto drawCell = [&](int logical, int left) {
        // Dark top and left edges with light bottom and right ones make the cell look sunken.
        const QRect cell(left, 2, header->sectionSize(logical), height() - 3);
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawLine(cell.topLeft(), cell.topRight());
        painter.drawLine(cell.topLeft(), cell.bottomLeft());
        painter.setPen(palette().color(QPalette::Light));
        painter.drawLine(cell.bottomLeft(), cell.bottomRight());
        painter.drawLine(cell.topRight(), cell.bottomRight());
        painter.setPen(palette().color(QPalette::ButtonText));
        const grid::GridColumn *column = m_grid.columnAt(logical);
        Qt::Alignment alignment = Qt::AlignVCenter;
        if (column && column->alignment == grid::ColumnAlignment::Right)
            alignment |= Qt::AlignRight;
        else if (column && column->alignment == grid::ColumnAlignment::Center)
            alignment |= Qt::AlignHCenter;
        painter.drawText(cell.adjusted(2, 0, -2, 0), int(alignment), cellText(m_grid, logical));
    };
    painter.save();
    // Keeps a column scrolled partly under the fixed ones from painting over their place.
    painter.setClipRect(QRect(fixedRight, 0, width() - fixedRight, height()));
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        if (header->isSectionHidden(logical))
            continue;
        // The section position is counted from the header's own left edge, so the row header's
        // width is added.
        drawCell(logical, offset + header->sectionViewportPosition(logical));
    }
    // The clip must be lifted here, or the fixed cells, which lie wholly to the left of it, would
    // not appear.
    painter.restore();
    // Fixed cells are laid side by side from the row header on, without the scroll position.
    int left = offset;
    for (int position = 0; position < m_grid.fixedCols(); ++position) {
        const int logical = m_grid.logicalIndexOf(position);
        if (logical < 0 || header->isSectionHidden(logical))
            continue;
        drawCell(logical, left);
        left += header->sectionSize(logical);
    }
}

} // namespace ui::forms
