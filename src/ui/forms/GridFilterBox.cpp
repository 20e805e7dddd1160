/*
 * Lays an editable combo box over one column's part of the filter bar and writes what the user
 * picks or types into that column's filterValue, after which the grid applies it. open() notes the
 * column in m_box->Column as a position in the layout, not a logical index; picked(), entered()
 * and left() read it back and write nothing when it is out of range. An unchanged text is not
 * applied again. Where checkBrowseMode() has to run first and fails, the column keeps its old
 * value.
 */
#include "ui/forms/GridFilterBox.h"

#include "ui/forms/FrozenColumns.h"
#include "ui/forms/GridHeader.h"
#include "ui/forms/TFilterComboBox.h"
#include "ui/forms/TSMDBGrid.h"
#include "ui/grid/FilterBoxValues.h"

#include <QApplication>

namespace ui::forms {

GridFilterBox::GridFilterBox(TSMDBGrid &grid)
    : QObject(&grid)
    , m_grid(grid)
{
}

TFilterComboBox *GridFilterBox::box()
{
    if (m_box)
        return m_box;
    // The grid is the parent, so the box is placed in the grid's coordinates and deleted with it.
    m_box = new TFilterComboBox(&m_grid);
    connect(m_box, &QComboBox::activated, this, &GridFilterBox::picked);
    connect(m_box, &TFilterComboBox::entered, this, &GridFilterBox::entered);
    connect(m_box, &TFilterComboBox::left, this, &GridFilterBox::left);
    connect(m_box, &TFilterComboBox::doubleClicked, this, &GridFilterBox::reset);
    return m_box;
}

bool GridFilterBox::isActive() const
{
    return m_box && m_box->isVisible();
}

void GridFilterBox::close()
{
    if (!m_box)
        return;
    m_box->hide();
    m_box->clear();
}

void GridFilterBox::open(int logicalIndex)
{
    grid::GridColumn *column = m_grid.columnAt(logicalIndex);
    if (!column || !m_grid.m_dataset || !m_grid.hasExOption(TSMDBGrid::eoShowFilterBar))
        return;
    const int position = m_grid.m_layout.columns.indexOfId(column->id);
    grid::FilterBoxList list;
    {
        // Lives to the end of this block, so the busy state is over before the box is shown.
        const auto wait = m_grid.busy();
        if (!m_grid.guarded([&] {
                list = grid::FilterBoxValues(m_grid.m_context.lookUp, m_grid.m_fixedFilterLists)
                           .open(*column, *m_grid.m_dataset, m_grid.m_filterBar);
            }))
            return;
    }
    if (list.kind == grid::FilterBoxList::Kind::Hidden)
        return;
    box();
    m_box->Column = position;
    m_grid.m_filterBar.setEditedColumn(position);
    // The box is reused, so the last column's items go first. The edit text is set last because
    // filling the list and choosing an index change it; a value missing from the list gives index
    // -1 and still shows as text.
    m_box->clear();
    if (list.kind == grid::FilterBoxList::Kind::DropDown) {
        m_box->addItems(list.items);
        m_box->setCurrentIndex(int(list.items.indexOf(column->filterValue)));
    }
    m_box->setEditText(column->filterValue);
    const QRect header = m_grid.m_header->geometry();
    // A frozen column is shown by the frozen view, which has its own header; the main header's
    // position for it moves with scrolling.
    const bool frozen =
        m_grid.m_frozen && m_grid.m_frozen->isVisible() && position < m_grid.fixedCols();
    int left = header.left() + m_grid.m_header->sectionViewportPosition(logicalIndex);
    if (frozen) {
        left = m_grid.m_frozen->geometry().left()
            + m_grid.m_frozen->horizontalHeader()->sectionViewportPosition(logicalIndex);
    }
    // With the header at 0 and 50 high, bottom() is 49, so the box covers y 27 to 51 over a bar of
    // 25 to 49.
    m_box->setGeometry(left + 1, header.bottom() - 22, m_grid.m_header->sectionSize(logicalIndex),
                       25);
    m_box->show();
    m_box->raise();
    m_box->setFocus();
}

void GridFilterBox::picked()
{
    const int position = m_box->Column;
    if (position < 0 || position >= m_grid.m_layout.columns.count() || m_box->count() == 0)
        return;
    grid::GridColumn &column = m_grid.m_layout.columns[position];
    if (m_box->currentText() == column.filterValue)
        return;
    column.filterValue = m_box->currentText();
    m_grid.applyFilterGuarded();
}

void GridFilterBox::entered()
{
    const int position = m_box->Column;
    if (position < 0 || position >= m_grid.m_layout.columns.count())
        return;
    grid::GridColumn &column = m_grid.m_layout.columns[position];
    // Read before hiding: left() empties the box, so a leave signal raised by the hiding would
    // lose the text.
    const QString text = m_box->currentText();
    m_box->hide();
    // Enter without a change applies nothing again.
    if (text == column.filterValue)
        return;
    if (m_grid.m_dataset && m_grid.m_dataset->isActive()
        && !m_grid.guarded([&] { m_grid.m_dataset->checkBrowseMode(); }))
        return;
    column.filterValue = text;
    m_grid.applyFilterGuarded();
    m_grid.setFocus();
}

void GridFilterBox::left()
{
    m_box->hide();
    // With this option leaving only hides the box; its text and Column stay and nothing is
    // applied.
    if (m_grid.hasExOption(TSMDBGrid::eoAnyKeyFilter))
        return;
    const int position = m_box->Column;
    if (position >= 0 && position < m_grid.m_layout.columns.count()) {
        grid::GridColumn &column = m_grid.m_layout.columns[position];
        const QString text = m_box->currentText();
        if (text != column.filterValue
            && (!m_grid.m_dataset || !m_grid.m_dataset->isActive()
                || m_grid.guarded([&] { m_grid.m_dataset->checkBrowseMode(); }))) {
            column.filterValue = text;
            m_grid.applyFilterGuarded();
        }
    }
    // From here a late pick or Enter fails the range check and touches no column.
    m_box->Column = -1;
    m_box->clear();
    m_box->setEditText({});
}

void GridFilterBox::reset()
{
    QApplication::beep();
    m_box->clear();
    m_box->setEditText({});
    // Set before hiding, so that left(), if the hiding raises it, finds no column to give the
    // emptied text to.
    m_box->Column = -1;
    m_box->hide();
    if (m_grid.m_filterBar.FilterCount() > 0)
        return;
    // Stays false unless resetToFormFilter() completes and returns true; filterChanged follows in
    // either case, after formFilterRequested.
    bool formHadNone = false;
    m_grid.guarded([&] { formHadNone = m_grid.m_filterBar.resetToFormFilter(); });
    if (formHadNone)
        Q_EMIT m_grid.formFilterRequested();
    Q_EMIT m_grid.filterChanged();
}

} // namespace ui::forms
