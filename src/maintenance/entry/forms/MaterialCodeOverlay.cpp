/*
 * Keeps a line editor with two buttons over the grid's current cell while that cell belongs to
 * KodMat. A change of the current cell calls follow(), which places and fills the editor or hides
 * it; a finished edit calls write(), which stores the text and calls follow() again. The editor's
 * modified flag links them: typing sets it, follow() clears it, and write() does nothing without
 * it.
 */
#include "maintenance/entry/forms/MaterialCodeOverlay.h"

#include "core/data/Dataset.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/Field.h"
#include "maintenance/entry/forms/MaterialPickers.h"
#include "ui/forms/DatasetGrid.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace maintenance::entry {

namespace {
const QString codeField = u"KodMat"_s;
}

// The viewport is the parent, so the overlay shares the coordinates of the grid's cells and is
// deleted together with the viewport.
MaterialCodeOverlay::MaterialCodeOverlay(ui::forms::DatasetGrid &grid, MaterialPickers &pickers,
                                         core::Prompt &prompt)
    : QWidget(grid.viewport())
    , m_grid(grid)
    , m_prompt(prompt)
{
    setObjectName(u"cxDBButtonKodMat"_s);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    m_editor = new QLineEdit(this);
    m_editor->setFrame(false);
    row->addWidget(m_editor, 1);
    auto *own = new QToolButton(this);
    own->setObjectName(u"btnOverlayS"_s);
    own->setText(u"S"_s);
    row->addWidget(own);
    auto *pick = new QToolButton(this);
    pick->setObjectName(u"btnOverlayPick"_s);
    pick->setText(u"…"_s);
    row->addWidget(pick);
    connect(own, &QToolButton::clicked, &pickers, &MaterialPickers::btnOsobniSkladClick);
    connect(pick, &QToolButton::clicked, &pickers,
            [&pickers] { pickers.SMDBGrid4EditButtonClick(codeField); });
    connect(m_editor, &QLineEdit::editingFinished, this, &MaterialCodeOverlay::write);
    hide();

    // The overlay replaces the cell's own picker button.
    if (const int index = grid.columns().indexOfField(codeField); index >= 0)
        grid.columns()[index].ellipsisButton = false;
    grid.installEventFilter(this);
    if (QItemSelectionModel *selection = grid.selectionModel())
        connect(selection, &QItemSelectionModel::currentChanged, this,
                &MaterialCodeOverlay::follow);
    // Scrolling moves the cells but not this child widget, which would then cover a different
    // line.
    for (QScrollBar *bar : {grid.horizontalScrollBar(), grid.verticalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, &QWidget::hide);
    // A new line (the navigator's insert) is typed straight into the overlay.
    connect(&grid.dataset(), &core::data::Dataset::stateChanged, this, [this] {
        if (m_grid.dataset().state() != core::data::Dataset::State::Insert)
            return;
        const int column = m_grid.columnOf(codeField);
        if (column < 0)
            return;
        // A grid without a current cell has no row to keep, so row 0 is taken.
        const QModelIndex current = m_grid.currentIndex();
        m_grid.setCurrentIndex(
            m_grid.model()->index(current.isValid() ? current.row() : 0, column));
        // Called directly as well, because currentChanged is not emitted when the code cell was
        // already the current one.
        follow();
        if (isHidden())
            return;
        // The signal comes before the new line's values are shown: it has no code.
        m_editor->clear();
        m_editor->setFocus();
    });
}

bool MaterialCodeOverlay::onCodeColumn() const
{
    const ui::grid::GridColumn *column = m_grid.columnAt(m_grid.currentIndex().column());
    return column && column->fieldName.compare(codeField, Qt::CaseInsensitive) == 0;
}

void MaterialCodeOverlay::follow()
{
    const core::data::Dataset &lines = m_grid.dataset();
    // A dataset that is empty but being edited has its first line under way, so the overlay stays
    // available for it.
    if (!onCodeColumn() || !lines.isActive() || (lines.isEmpty() && !lines.isEditing())) {
        hide();
        return;
    }
    const QRect cell = m_grid.visualRect(m_grid.currentIndex());
    // One pixel is added on each side: a cell of 100 x 20 at (50, 40) gets an overlay of 102 x 22
    // at (49, 39).
    setGeometry(cell.adjusted(-1, -1, 1, 1));
    m_editor->setText(lines[codeField].asString());
    // Text loaded from the line does not count as typed, so merely passing through the cell writes
    // nothing.
    m_editor->setModified(false);
    show();
    raise();
}

void MaterialCodeOverlay::write()
{
    if (!m_editor->isModified())
        return;
    // Cleared before the write: if showing an error moves the focus, editingFinished fires again,
    // and that second call must stop at the check above.
    m_editor->setModified(false);
    core::data::Dataset &lines = m_grid.dataset();
    const QString code = m_editor->text().trimmed();
    core::data::runShowingErrors(&m_prompt, [&] {
        if (!lines.isActive() || (lines.isEmpty() && !lines.isEditing()))
            return;
        if (!lines.isEditing())
            lines.edit();
        lines[codeField] = code;
    });
    // Reads the field back, so the editor shows what the line now holds, even after a failed
    // write.
    follow();
}

bool MaterialCodeOverlay::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_grid && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Tab) {
            // Tab is not consumed; it goes on to the grid, which handles it as usual.
            hide();
        } else if (onCodeColumn() && !key->text().isEmpty() && key->text().at(0).isPrint()) {
            // The character typed in the cell goes into the overlay.
            follow();
            if (!isHidden()) {
                // The order matters, as follow() has just loaded the old code. With "A12" in the
                // cell, typing B leaves "B" in the editor. setText() resets the modified flag, so
                // it is set by hand afterwards, or write() would ignore a single typed character.
                // Returning true keeps the key from the grid.
                m_editor->setText(key->text());
                m_editor->setModified(true);
                m_editor->setFocus();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace maintenance::entry
