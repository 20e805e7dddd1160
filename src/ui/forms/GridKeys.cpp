/*
 * Handles the keys a grid treats in its own way before the caller does anything else with them.
 * handle() returns true when the key is used up and false when the caller should go on with it,
 * often after only changing the selection here. Column moves work with positions in the layout,
 * and the grid's options and canModify() decide whether rows may be added or deleted. Without an
 * active dataset and a model no key is touched.
 */
#include "ui/forms/GridKeys.h"

#include "core/data/DatasetModel.h"
#include "ui/forms/TSMDBGrid.h"

#include <QKeyEvent>
#include <QScopeGuard>

namespace ui::forms {

bool GridKeys::handle(QKeyEvent *event)
{
    if (!m_grid.m_dataset || !m_grid.m_dataset->isActive() || !m_grid.m_model)
        return false;
    const int selectedBefore = m_grid.m_selection.count();
    // Runs on every return below, so no branch has to report a changed selection itself.
    const auto reportSelection = qScopeGuard([&] {
        if (m_grid.multiSelect() && selectedBefore != m_grid.m_selection.count())
            Q_EMIT m_grid.selectionChange();
    });
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const QModelIndex current = m_grid.currentIndex();
    const grid::GridColumn *column =
        current.isValid() ? m_grid.columnAt(current.column()) : nullptr;
    const int position = column ? m_grid.m_layout.columns.indexOfId(column->id) : -1;
    // While the model can still fetch rows, the last one loaded is not the end, and Down must not
    // append there.
    const bool lastRow = current.isValid() && current.row() == m_grid.m_model->rowCount() - 1
        && !m_grid.m_model->canFetchMore({});
    const bool browse = m_grid.m_dataset->state() == core::data::Dataset::State::Browse;
    const auto clearSelection = [&] {
        if (!m_grid.hasExOption(TSMDBGrid::eoKeepSelection) && !m_grid.m_selection.isEmpty()) {
            m_grid.m_selection.clear();
            m_grid.viewport()->update();
        }
    };

    switch (event->key()) {
    case Qt::Key_Delete:
        if (modifiers & Qt::ControlModifier) {
            // Consumed in any case; deletes only where deleting is allowed.
            if (!m_grid.hasExOption(TSMDBGrid::eoDisableDelete) && m_grid.canModify())
                m_grid.request(&TSMDBGrid::deleteRequested, [this] { m_grid.DeleteData(); });
            // Delete without Ctrl is left to the caller.
            return true;
        }
        break;
    case Qt::Key_Left:
        if ((modifiers & Qt::ControlModifier) && m_grid.fixedCols() > 0) {
            m_grid.goToColumn(m_grid.firstScrollingColumn());
            return true;
        }
        // With firstScrollingColumn() at 2, Left is swallowed at positions 0 to 2 and goes through
        // from 3 on.
        if (m_grid.fixedCols() > 0 && position >= 0 && position <= m_grid.firstScrollingColumn())
            return true; // never into the fixed columns
        break;
    case Qt::Key_Home:
        // Plain Home stops at the first scrolling column instead of a fixed one. Ctrl+Home and row
        // selection are left to the caller.
        if (!(modifiers & Qt::ControlModifier) && m_grid.fixedCols() > 0
            && m_grid.m_layout.columns.count() > 1 && !m_grid.m_layout.options.rowSelect) {
            m_grid.goToColumn(m_grid.firstScrollingColumn());
            return true;
        }
        break;
    case Qt::Key_Space:
        // While an editor is open the space belongs to its text. On a read-only grid the key is
        // still used up but toggles nothing.
        if (column && m_grid.isCheckBoxColumn(*column)
            && m_grid.state() != QAbstractItemView::EditingState) {
            if (!m_grid.isReadOnly())
                m_grid.toggleCheckBox(current);
            return true;
        }
        break;
    case Qt::Key_Insert:
        if (m_grid.hasExOption(TSMDBGrid::eoDisableInsert))
            return true;
        clearSelection();
        // A new row at the current one, which the next keys fill: without it
        // they would overwrite the row the user meant to keep.
        if (!(modifiers & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier))
            && m_grid.canModify()
            && m_grid.m_dataset->state() != core::data::Dataset::State::Insert) {
            m_grid.request(&TSMDBGrid::insertRequested,
                           [this] { m_grid.guarded([&] { m_grid.m_dataset->insert(); }); });
            return true;
        }
        break;
    case Qt::Key_Down:
        if (lastRow && m_grid.m_dataset->state() != core::data::Dataset::State::Insert) {
            if (m_grid.hasExOption(TSMDBGrid::eoDisableInsert)) {
                if (m_grid.m_dataset->state() == core::data::Dataset::State::Insert)
                    m_grid.m_dataset->cancel();
                return true;
            }
            // Down past the end adds a row. The state check above keeps it from adding another
            // while the new one is still being inserted.
            if (m_grid.canModify()) {
                m_grid.appendRow();
                return true;
            }
        }
        // Both the row being left and the one being entered are selected, so a run of Shift+Down
        // leaves no gap. The move itself is left to the caller.
        if (modifiers & Qt::ShiftModifier && m_grid.multiSelect() && current.isValid()) {
            m_grid.m_selection.select(m_grid.m_dataset->bookmarkAt(current.row()));
            if (current.row() + 1 < m_grid.m_model->rowCount())
                m_grid.m_selection.select(m_grid.m_dataset->bookmarkAt(current.row() + 1));
            m_grid.viewport()->update();
        } else {
            clearSelection();
        }
        break;
    case Qt::Key_Up:
        // The same upwards, with the row above; row 0 has none.
        if (modifiers & Qt::ShiftModifier && m_grid.multiSelect() && current.isValid()
            && current.row() > 0) {
            m_grid.m_selection.select(m_grid.m_dataset->bookmarkAt(current.row()));
            m_grid.m_selection.select(m_grid.m_dataset->bookmarkAt(current.row() - 1));
            m_grid.viewport()->update();
        } else {
            clearSelection();
        }
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (browse && m_grid.hasExOption(TSMDBGrid::eoENTERlikeTAB)
            && m_grid.state() != QAbstractItemView::EditingState && position >= 0) {
            // Hidden columns and those without a section are skipped: from position 2 with 3
            // hidden, Enter goes to 4.
            int next = position + 1;
            while (next < m_grid.m_layout.columns.count()
                   && (m_grid.logicalIndexOf(next) < 0 || !m_grid.m_layout.columns[next].visible))
                ++next;
            if (next < m_grid.m_layout.columns.count()) {
                m_grid.goToColumn(next);
            } else if (!m_grid.hasExOption(TSMDBGrid::eoDisableInsert) && m_grid.canModify()) {
                // The last column appends a row and starts it at the first column.
                if (m_grid.guarded([&] { m_grid.m_dataset->append(); }))
                    m_grid.goToColumn(m_grid.firstScrollingColumn());
            }
            // Used up even when there is nowhere to go and no row may be added.
            return true;
        }
        break;
    case Qt::Key_Escape:
        // The first Escape cancels the edit and keeps the selection; only one pressed outside an
        // edit clears it.
        if (m_grid.m_dataset->isEditing()) {
            m_grid.m_dataset->cancel();
            return true;
        }
        clearSelection();
        break;
    case Qt::Key_PageUp:
    // Paging drops the selection but leaves the scrolling to the caller.
    case Qt::Key_PageDown: clearSelection(); break;
    default: break;
    }
    return false;
}

} // namespace ui::forms
