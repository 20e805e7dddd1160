#include "ui/forms/CellOverlayEditors.h"

#include "ui/forms/DatasetGrid.h"

#include <QAbstractSpinBox>
#include <QCoreApplication>
#include <QKeyEvent>

namespace ui::forms {

CellOverlayEditors::CellOverlayEditors(DatasetGrid &grid, QStringList fields)
    : QObject(&grid)
    , m_grid(grid)
    , m_fields(std::move(fields))
{
    grid.installEventFilter(this);
    // The grid's model, and with it the cursor, comes with its dataset.
    if (QItemSelectionModel *cursor = grid.selectionModel())
        connect(cursor, &QItemSelectionModel::currentChanged, this,
                [this](const QModelIndex &current) { follow(current); });
}

QWidget *CellOverlayEditors::editor() const
{
    return m_open.isValid() ? m_grid.indexWidget(m_open) : nullptr;
}

bool CellOverlayEditors::overlaid(const QModelIndex &cell) const
{
    if (!cell.isValid() || !(cell.flags() & Qt::ItemIsEditable)
        || m_grid.editTriggers() == QAbstractItemView::NoEditTriggers)
        return false;
    for (const QString &field : m_fields)
        if (m_grid.columnOf(field) == cell.column())
            return true;
    return false;
}

void CellOverlayEditors::follow(const QModelIndex &current)
{
    if (m_open.isValid() && m_open != current) {
        // What was typed went into the row when the editor lost the focus or
        // a button asked the grid for it.
        m_grid.closePersistentEditor(m_open);
        m_open = QPersistentModelIndex();
    }
    if (!m_open.isValid() && overlaid(current)) {
        m_grid.openPersistentEditor(current);
        m_open = current;
    }
}

bool CellOverlayEditors::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != &m_grid || event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    QWidget *shown = m_open == m_grid.currentIndex() ? editor() : nullptr;
    if (!shown || key->text().isEmpty() || !key->text().at(0).isPrint() || key->key() == Qt::Key_Tab
        || key->key() == Qt::Key_Backtab)
        return QObject::eventFilter(watched, event);
    // The first key starts the value anew, as typing into a cell does.
    auto *spin = qobject_cast<QAbstractSpinBox *>(shown);
    const bool first = !shown->hasFocus();
    shown->setFocus(Qt::OtherFocusReason);
    if (spin && first)
        spin->selectAll();
    QKeyEvent passed(key->type(), key->key(), key->modifiers(), key->text());
    QCoreApplication::sendEvent(shown->focusProxy() ? shown->focusProxy() : shown, &passed);
    return true;
}

} // namespace ui::forms
