#include "ui/forms/FrozenColumns.h"

#include "ui/forms/GridDelegate.h"
#include "ui/forms/GridHeader.h"
#include "ui/forms/TSMDBGrid.h"

#include <QScrollBar>

namespace ui::forms {

FrozenColumns::FrozenColumns(TSMDBGrid &grid)
    : QTableView(&grid)
    , m_grid(grid)
{
    setHorizontalHeader(new GridHeader(grid, this));
    verticalHeader()->hide();
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setFrameShape(QFrame::NoFrame);
    setItemDelegate(grid.m_delegate);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, grid.verticalScrollBar(),
            &QScrollBar::setValue);
    connect(grid.verticalScrollBar(), &QScrollBar::valueChanged, verticalScrollBar(),
            &QScrollBar::setValue);
}

void FrozenColumns::follow(int fixed)
{
    if (model() != m_grid.model()) {
        setModel(m_grid.model());
        setSelectionModel(m_grid.selectionModel());
    }
    const QHeaderView *header = m_grid.horizontalHeader();
    verticalHeader()->setDefaultSectionSize(m_grid.verticalHeader()->defaultSectionSize());
    int width = 0;
    for (int logical = 0; logical < int(m_grid.m_gridIndexOfLogical.size()); ++logical) {
        const int position = m_grid.m_gridIndexOfLogical[size_t(logical)];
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
    const int left = m_grid.frameWidth()
        + (m_grid.verticalHeader()->isVisible() ? m_grid.verticalHeader()->width() : 0);
    setGeometry(left, m_grid.frameWidth(), width,
                m_grid.viewport()->height() + (header->isVisible() ? header->height() : 0));
    verticalScrollBar()->setValue(m_grid.verticalScrollBar()->value());
    show();
    raise();
}

} // namespace ui::forms
