/*
 * Keeps a second table view over the left edge of a table, showing its fixed columns. follow
 * copies the model, selection, column order, widths and scroll position from the table and sets
 * the overlay's geometry. keepFollowing stores the column count and hooks the table's events and
 * header signals, which then run follow again. The two vertical scroll bars are tied together from
 * the constructor on.
 */
#include "ui/forms/FrozenColumns.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>

namespace ui::forms {

FrozenColumns::FrozenColumns(QTableView &table, std::function<int(int logical)> positionOf)
    : QTableView(&table)
    , m_table(table)
    , m_positionOf(std::move(positionOf))
{
    verticalHeader()->hide();
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setFrameShape(QFrame::NoFrame);
    setItemDelegate(table.itemDelegate());
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The bars drive each other; setValue emits nothing for an unchanged value, which ends the
    // exchange.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, table.verticalScrollBar(),
            &QScrollBar::setValue);
    connect(table.verticalScrollBar(), &QScrollBar::valueChanged, verticalScrollBar(),
            &QScrollBar::setValue);
}

int FrozenColumns::positionOf(int logical) const
{
    if (m_positionOf)
        return m_positionOf(logical);
    const QHeaderView *header = m_table.horizontalHeader();
    return header->isSectionHidden(logical) ? -1 : header->visualIndex(logical);
}

void FrozenColumns::follow(int fixed)
{
    if (!m_table.model())
        return;
    if (model() != m_table.model()) {
        setModel(m_table.model());
        // This has to come after setModel, which gives the view a selection model of its own.
        setSelectionModel(m_table.selectionModel());
    }
    const QHeaderView *header = m_table.horizontalHeader();
    verticalHeader()->setDefaultSectionSize(m_table.verticalHeader()->defaultSectionSize());
    int width = 0;
    for (int logical = 0; logical < model()->columnCount(); ++logical) {
        const int position = positionOf(logical);
        // With fixed at 2, positions 0 and 1 are shown, while 2 and -1 are hidden.
        const bool shown = position >= 0 && position < fixed && !header->isSectionHidden(logical);
        setColumnHidden(logical, !shown);
        if (shown) {
            setColumnWidth(logical, header->sectionSize(logical));
            horizontalHeader()->moveSection(horizontalHeader()->visualIndex(logical), position);
            width += header->sectionSize(logical);
        }
    }
    horizontalHeader()->setFixedHeight(header->height());
    horizontalHeader()->setVisible(header->isVisible());
    // The overlay starts right of the row header: a frame of 1 and a header 30 wide put it at x
    // 31.
    const int left = m_table.frameWidth()
        + (m_table.verticalHeader()->isVisible() ? m_table.verticalHeader()->width() : 0);
    setGeometry(left, m_table.frameWidth(), width,
                m_table.viewport()->height() + (header->isVisible() ? header->height() : 0));
    verticalScrollBar()->setValue(m_table.verticalScrollBar()->value());
    show();
    raise();
}

void FrozenColumns::keepFollowing(int fixed)
{
    // Zero means that nothing is hooked yet, so fixed must be above zero; later calls change the
    // count the hooks read and add no second set of connections.
    const bool first = m_kept == 0;
    m_kept = fixed;
    if (first) {
        m_table.installEventFilter(this);
        const auto again = [this] { follow(m_kept); };
        connect(m_table.horizontalHeader(), &QHeaderView::sectionResized, this, again);
        connect(m_table.horizontalHeader(), &QHeaderView::geometriesChanged, this, again);
    }
    follow(fixed);
}

bool FrozenColumns::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_table && m_kept > 0
        && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        follow(m_kept);
    return QTableView::eventFilter(watched, event);
}

} // namespace ui::forms
