/*
 * Sizes and paints the grid's title row and opens the filter box from the bar at its bottom. The
 * height follows the grid's title rule plus the bar, and painting, hit testing and the size hint
 * share filterBarHeight, so they have to change together. Captions, colours, sort state and filter
 * values are read from the grid's columns at each paint. After detach() there is no grid to ask,
 * and sizing, painting and mouse handling fall back to the plain QHeaderView.
 */
#include "ui/forms/GridHeader.h"

#include "ui/forms/GridColours.h"
#include "ui/forms/TSMDBGrid.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace ui::forms {

namespace {

QString captionLines(const QString &title)
{
    QString text = title;
    return text.replace(u'|', u'\n');
}

} // namespace

GridHeader::GridHeader(TSMDBGrid &grid, QWidget *parent)
    : QHeaderView(Qt::Horizontal, parent)
    , m_grid(&grid)
{
    setSectionsClickable(true);
    setSectionsMovable(true);
    setHighlightSections(false);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

int GridHeader::titleHeight() const
{
    if (!m_grid)
        return QHeaderView::sizeHint().height();
    // A title that is a button is drawn raised: two pixels more.
    const int button = m_grid->hasExOption(TSMDBGrid::eoTitleButtons) ? 2 : 0;
    const TSMDBGrid::TitleHeight &rule = m_grid->titleHeight();
    using Kind = TSMDBGrid::TitleHeight::Kind;
    // A fixed pixel height; zero or less means the height of a default row.
    if (rule.kind == Kind::PixelCount)
        return (rule.pixelCount > 0 ? rule.pixelCount
                                    : m_grid->verticalHeader()->defaultSectionSize())
            + button;
    int lines = std::max(1, rule.lineCount);
    // The visible column with the most "|" breaks decides: "Date|due" counts as two lines. Hidden
    // columns do not raise the title row.
    if (rule.kind == Kind::Auto) {
        lines = 1;
        for (const grid::GridColumn &column : m_grid->layout().columns) {
            if (column.visible)
                lines = std::max(lines, int(column.title.count(u'|')) + 1);
        }
    }
    // Two lines of a font 16 high give 2 * 16 + 6 = 38, or 40 with title buttons; sizeHint() adds
    // 25 for the filter bar, making 65.
    return lines * fontMetrics().height() + 6 + button;
}

QSize GridHeader::sizeHint() const
{
    if (!m_grid)
        return QHeaderView::sizeHint();
    // The height is the grid's own rule and the table view uses nothing else:
    // the header's own hint would measure every title (up to two hundred)
    // only to be replaced.
    int height = titleHeight();
    if (m_grid->hasExOption(TSMDBGrid::eoShowFilterBar))
        height += filterBarHeight;
    return {defaultSectionSize(), height};
}

bool GridHeader::inFilterBar(int y) const
{
    // The last 25 pixels: in a header 65 high, y from 40 on. It is false once the grid is
    // detached, so callers may use m_grid after a true result.
    return m_grid && m_grid->hasExOption(TSMDBGrid::eoShowFilterBar)
        && y >= height() - filterBarHeight;
}

void GridHeader::mousePressEvent(QMouseEvent *event)
{
    // A press in the filter bar opens the filter box and does nothing else.
    if (inFilterBar(event->position().toPoint().y())) {
        // Right of the last column there is no section and the index is -1; such a press is
        // swallowed too. As the base class never sees it, no sort click, move or resize starts
        // from the bar.
        const int logical = logicalIndexAt(event->position().toPoint());
        if (logical >= 0)
            m_grid->openFilterBox(logical);
        return;
    }
    QHeaderView::mousePressEvent(event);
}

bool GridHeader::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const int logical = logicalIndexAt(help->pos());
        const grid::GridColumn *column =
            logical >= 0 && m_grid ? m_grid->columnAt(logical) : nullptr;
        // Only a caption the column cuts off is shown as a hint.
        if (column && m_grid->hasExOption(TSMDBGrid::eoCellHint)
            && fontMetrics().horizontalAdvance(column->title) >= sectionSize(logical))
            QToolTip::showText(help->globalPos(), column->title, this);
        else
            QToolTip::hideText();
        // Handled in both cases, so the base class cannot put up a tool tip of its own.
        return true;
    }
    return QHeaderView::viewportEvent(event);
}

void GridHeader::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    if (!m_grid) {
        QHeaderView::paintSection(painter, rect, logicalIndex);
        return;
    }
    const grid::GridColumn *column = m_grid->columnAt(logicalIndex);
    const bool bar = m_grid->hasExOption(TSMDBGrid::eoShowFilterBar);
    // The raised section covers only the title part; the bar below is painted separately at the
    // end.
    const QRect titleRect = bar ? rect.adjusted(0, 0, 0, -filterBarHeight) : rect;

    QStyleOptionHeader option;
    initStyleOption(&option);
    option.rect = titleRect;
    option.section = logicalIndex;
    option.state |= QStyle::State_Enabled;
    option.position = QStyleOptionHeader::Middle;
    // The title of the column the user stands in is drawn pressed.
    if (m_grid->hasExOption(TSMDBGrid::eoSelectedTitle)
        && m_grid->currentIndex().column() == logicalIndex)
        option.state |= QStyle::State_Sunken;
    style()->drawControl(QStyle::CE_HeaderSection, &option, painter, this);
    // A section without a column gets only its frame, with no caption and no bar.
    if (!column)
        return;

    QRect textRect = titleRect.adjusted(3, 1, -3, -1);
    if (column->sortType != grid::SortType::None) {
        const int box = 10;
        QStyleOptionHeader arrow = option;
        // In a title from 0 to 99 the arrow starts at 99 - 4 - 10 = 85. The text would end at 96
        // and is cut back by 14 to 82, so a long caption does not run under the arrow.
        arrow.rect = QRect(titleRect.right() - 4 - box, titleRect.center().y() - box / 2, box, box);
        arrow.sortIndicator = column->sortType == grid::SortType::Ascending
            ? QStyleOptionHeader::SortUp
            : QStyleOptionHeader::SortDown;
        style()->drawPrimitive(QStyle::PE_IndicatorHeaderArrow, &arrow, painter, this);
        textRect.setRight(textRect.right() - box - 4);
    }
    Qt::Alignment alignment = Qt::AlignVCenter;
    if (column->titleAlignment == grid::ColumnAlignment::Right)
        alignment |= Qt::AlignRight;
    else if (column->titleAlignment == grid::ColumnAlignment::Center)
        alignment |= Qt::AlignHCenter;
    // drawText() takes alignment and text flags as one int. Line breaks from "|" work without the
    // wrap flag, which only adds breaks between words.
    int flags = int(alignment);
    if (m_grid->hasExOption(TSMDBGrid::eoTitleWordWrap))
        flags |= Qt::TextWordWrap;
    painter->setPen(column->titleColour.isValid() ? column->titleColour.value<QColor>()
                                                  : palette().color(QPalette::ButtonText));
    painter->drawText(textRect, flags, captionLines(column->title));

    if (bar) {
        // bottom() is the last row inside the rectangle, hence the + 1: for rows 0 to 64 the bar
        // takes 40 to 64, the same rows inFilterBar() answers for.
        const QRect barRect(rect.left(), rect.bottom() - filterBarHeight + 1, rect.width(),
                            filterBarHeight);
        // A column that filters the list stands out of the bar, so a value
        // typed or pasted into it is never taken for an empty list.
        const bool filtering = !column->filterValue.isEmpty();
        painter->fillRect(barRect,
                          filtering ? filteringColour
                                    : gridColour(m_grid->m_style.filterColor, palette()));
        painter->setPen(Qt::black);
        painter->drawLine(barRect.topLeft(), barRect.topRight());
        painter->drawLine(barRect.bottomLeft(), barRect.bottomRight());
        painter->setPen(palette().color(QPalette::WindowText));
        if (filtering) {
            // The value is the last thing drawn here, so the bold font does not reach the caption.
            QFont bold = painter->font();
            bold.setBold(true);
            painter->setFont(bold);
        }
        const QRect valueRect = column->alignment == grid::ColumnAlignment::Right
            ? barRect.adjusted(2, 5, -4, 0)
            : barRect.adjusted(2, 5, -2, 0);
        // The value follows the alignment of the column's data, while the caption above follows
        // titleAlignment, so the two may differ.
        Qt::Alignment valueAlignment = Qt::AlignTop;
        if (column->alignment == grid::ColumnAlignment::Right)
            valueAlignment |= Qt::AlignRight;
        else if (column->alignment == grid::ColumnAlignment::Center)
            valueAlignment |= Qt::AlignHCenter;
        painter->drawText(valueRect, int(valueAlignment), column->filterValue);
    }
}

} // namespace ui::forms
